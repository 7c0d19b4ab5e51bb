#pragma once

#include "site/MapSite.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class AStarMap;

// What the route screen shows, without any view: the store alone on its floor, a route on one
// floor, or two legs through the escalator nearest the start; the floor each view shows, the leg
// drawn on it, and the route found on the floor's grid. Codes are taken without their blanks.
class RoutePlanner
{
public:
    // The views, as the screen's `mode` text.
    static inline const QString DESTINATION_ONLY = QString();
    static inline const QString SAME_FLOOR = QStringLiteral("0");
    static inline const QString FROM_ESCALATOR = QStringLiteral("1");
    static inline const QString TO_ESCALATOR = QStringLiteral("2");

    // What choosing a start does.
    enum class Start {
        Unchanged, // the start is the destination itself: the view stays
        SameFloor, // a route on the destination's floor, on the plan shown
        FirstLeg,  // the start's floor opens, with the way to the escalator
    };
    // A leg to draw: from one grid cell to another.
    struct Leg
    {
        QPoint from;
        QPoint to;
    };
    // A route found on the grid: its cells from the end back to the start, each step as the pair
    // (cell, the cell it was reached from), and the search's result text.
    struct Route
    {
        QList<QPoint> cells;
        QList<QPair<QPoint, QPoint>> steps;
        QString result;
    };

    RoutePlanner();
    ~RoutePlanner();

    // The store alone on its floor; the view shows destinationFloor().
    void showDestination(const QString &code);
    // The start chosen by its code.
    Start chooseStart(const QString &code);
    // The continue at the end of the first leg: true when the second leg is the view now.
    bool continueRoute();
    // Whether a route (either leg or one floor) is shown, so that the find button starts again.
    [[nodiscard]] bool routeShown() const;

    [[nodiscard]] QString mode() const { return m_mode; }
    [[nodiscard]] bool isMode(const QString &mode) const { return m_mode == mode; }
    [[nodiscard]] QString destination() const { return m_destination; }
    [[nodiscard]] QString origin() const { return m_origin; }
    [[nodiscard]] int destinationFloor() const;
    [[nodiscard]] int originFloor() const;
    [[nodiscard]] const std::optional<MapSite::Escalator> &escalator() const { return m_escalator; }

    // The legs, each empty when a code it joins has no cell (or no escalator has been chosen).
    [[nodiscard]] std::optional<Leg> sameFloorLeg() const;
    // Chooses the escalator nearest the start, which the second leg leaves from.
    [[nodiscard]] std::optional<Leg> firstLeg();
    [[nodiscard]] std::optional<Leg> secondLeg() const;

    // The grid of the floor shown; dropped whenever another view opens.
    void setGrid(std::unique_ptr<AStarMap> grid);
    void dropGrid();
    [[nodiscard]] bool hasGrid() const { return m_grid != nullptr; }
    [[nodiscard]] int gridWidth() const;
    [[nodiscard]] int gridHeight() const;
    // The route of a leg on the grid; empty without a grid.
    [[nodiscard]] Route solve(const Leg &leg);

private:
    QString m_mode;
    QString m_destination;
    QString m_origin;
    std::optional<MapSite::Escalator> m_escalator;
    std::unique_ptr<AStarMap> m_grid;
};
