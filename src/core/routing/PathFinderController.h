#pragma once

#include "plan/MapMarker.h"
#include "plan/PlanScene.h"
#include "routing/RouteMarkers.h"
#include "routing/RoutePlanner.h"

#include <QColor>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcPathFinder)


// The route screen's controller: it runs the views the RoutePlanner decides (the store alone, a route
// on one floor, or the two legs through an escalator) on its PlanScene (the plan with its numbers,
// names, markers and route line, as the floor plan screens draw theirs), places the RouteMarkers,
// gives the texts in the session language and hands the scene the route line. The view
// (PathFinder.qml) binds to it and hands the scene the width it shows the plan at; it lays nothing
// out itself.
//
// A view opens in steps that complete later: the plan image loads, the plan settles for
// settleDelay ms, then the floor's grid is read. Every step carries the view's generation; a step
// that completes after another view has begun is dropped, so it never overwrites the view shown.
class PathFinderController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QString destinationPlace READ destinationPlace NOTIFY modeChanged)
    Q_PROPERTY(QString originPlace READ originPlace NOTIFY modeChanged)
    Q_PROPERTY(int floor READ floor NOTIFY viewChanged)
    Q_PROPERTY(int generation READ generation NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(PlanScene *scene READ scene CONSTANT)
    // What the view is about, plan pixels: the cells of its markers, with room around them. The
    // plan rests with it in sight where the building is taller than its panel.
    Q_PROPERTY(QRectF focus READ focus NOTIFY viewChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString findLabel READ findLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString goLabel READ goLabel NOTIFY labelsChanged)
    Q_PROPERTY(bool goVisible READ goVisible NOTIFY goVisibleChanged)
    Q_PROPERTY(QSizeF escalatorSize READ escalatorSize WRITE setEscalatorSize NOTIFY markersChanged)
    Q_PROPERTY(MapMarker originMarker READ originMarker NOTIFY markersChanged)
    Q_PROPERTY(MapMarker destinationMarker READ destinationMarker NOTIFY markersChanged)
    Q_PROPERTY(MapMarker escalatorMarker READ escalatorMarker NOTIFY markersChanged)
    Q_PROPERTY(QString escalatorKey READ escalatorKey NOTIFY markersChanged)
    Q_PROPERTY(QString escalatorPicture READ escalatorPicture CONSTANT)
    Q_PROPERTY(qreal cellSize READ cellSize NOTIFY routeChanged)
    Q_PROPERTY(QVariantList routeCells READ routeCells NOTIFY routeChanged)
    Q_PROPERTY(QString result READ result NOTIFY routeChanged)
    Q_PROPERTY(bool gridReady READ gridReady NOTIFY routeChanged)
    // On a kiosk with a place: the link that opens the route shown (or the store) on a phone,
    // vendolo://route?from=START&to=STORE; empty elsewhere, and for the store the kiosk stands at.
    Q_PROPERTY(QString handOverLink READ handOverLink NOTIFY modeChanged)
    Q_PROPERTY(QString handOverCaption READ handOverCaption NOTIFY labelsChanged)
    // The view in one spoken sentence (RouteSummary), for screen readers.
    Q_PROPERTY(QString spokenSummary READ spokenSummary NOTIFY summaryChanged)

public:
    static constexpr int SETTLE_MS = 500;

    explicit PathFinderController(QObject *parent = nullptr);
    ~PathFinderController() override;

    // The store alone on its floor. `kind` ("shop" or "restaurant") changes nothing.
    Q_INVOKABLE void update(const QString &placeholder, const QString &kind = {});
    // The start chosen: a store or restaurant record (content element or map) with a `placeholder`.
    Q_INVOKABLE void findPath(const QVariant &shop);
    // The start chosen by its code.
    Q_INVOKABLE void findPathFrom(const QString &code);
    // A kiosk's "show on map": the store, and at once the route to it from `origin`, the kiosk's
    // place; a store on the kiosk's own unit is shown alone, saying so.
    Q_INVOKABLE void routeFrom(const QString &placeholder, const QString &kind, const QString &origin);
    // The continue button at the end of the first leg.
    Q_INVOKABLE void continueRoute();
    // The find button, after the screen has raised its event: puts the store alone back on its floor.
    Q_INVOKABLE void findPressed();
    // The screen is being shown: texts follow a language changed since the last showing.
    Q_INVOKABLE void showing();

    [[nodiscard]] QString mode() const { return m_planner.mode(); }
    [[nodiscard]] QString destinationPlace() const { return m_planner.destination(); }
    [[nodiscard]] QString originPlace() const { return m_planner.origin(); }
    [[nodiscard]] int floor() const { return m_floor; }
    [[nodiscard]] int generation() const { return m_generation; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] PlanScene *scene() const { return m_scene; }
    [[nodiscard]] QRectF focus() const;
    [[nodiscard]] bool planShown() const { return m_scene->planShown(); }
    [[nodiscard]] qreal planScale() const { return m_scene->planScale(); }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QString findLabel() const;
    [[nodiscard]] QString goLabel() const;
    [[nodiscard]] bool goVisible() const { return m_goVisible; }
    [[nodiscard]] QSizeF escalatorSize() const { return m_markers.escalatorSize(); }
    void setEscalatorSize(const QSizeF &size);
    [[nodiscard]] MapMarker originMarker() const;
    [[nodiscard]] MapMarker destinationMarker() const;
    [[nodiscard]] MapMarker escalatorMarker() const;
    [[nodiscard]] QString escalatorPicture() const { return RouteMarkers::ESCALATOR_PICTURE; }
    [[nodiscard]] QString escalatorKey() const;
    [[nodiscard]] qreal cellSize() const { return m_cellSize; }
    [[nodiscard]] QVariantList routeCells() const;
    [[nodiscard]] QList<QPoint> routeCellList() const { return m_routeCells; }
    [[nodiscard]] QString result() const { return m_result; }
    [[nodiscard]] bool gridReady() const { return m_planner.hasGrid(); }
    [[nodiscard]] QString spokenSummary() const;
    [[nodiscard]] QString handOverLink() const;
    [[nodiscard]] QString handOverCaption() const;

signals:
    void modeChanged();
    void viewChanged();
    void descriptionChanged();
    void labelsChanged();
    void goVisibleChanged();
    void markersChanged();
    void routeChanged();
    void summaryChanged();
    // The viewport goes back to rest (scale 1 at the plan's corner).
    void resetRequested();

private:
    void chooseStart(const QString &code, const QString &name);
    void openFloorView(int floor);
    void adjust();
    void readGrid(int floor);
    void gridRead(const QString &modeAtRead);
    void sameFloorRoute();
    void moveToEscalator();
    void moveFromEscalator();
    void drawLeg(const std::optional<RoutePlanner::Leg> &leg);
    void clearRoute();
    void setDescription(const QString &text);
    void setGoVisible(bool visible);
    // Hands the markers to the scene and tells the view.
    void publishMarkers();
    [[nodiscard]] MapMarker drawn(RouteMarkers::Which which, const QString &label) const;

    RoutePlanner m_planner;
    RouteMarkers m_markers;
    PlanScene *m_scene;
    int m_floor = -1;
    int m_generation = 0;
    QString m_title;
    QString m_description;
    QString m_originName; // the chosen start's name as its record gives it
    bool m_storeIsHere = false; // a kiosk's store on its own unit: no route, no code
    bool m_goVisible = false;
    QString m_language; // in force at the last showing
    qreal m_cellSize = 8;
    QList<QPoint> m_routeCells;
    QString m_result;
};
