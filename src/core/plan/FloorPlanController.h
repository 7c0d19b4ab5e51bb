#pragma once

#include "plan/PlanScene.h"
#include "plan/PlanTargetModel.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointF>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcFloorPlan)

// The rules of a floor plan screen, one per floor: its title in the session language, its plan scene
// (the plan with its numbers and store names, and on a kiosk's own floor its "You are here"
// marker), and the invisible tap targets over its units
// (T1–T111, P1–P86, S1–S26), each a square of 60 plan pixels at the unit's target corner ÷ the plan
// scale, less 3 pixels. Targets are listed by number, so where two squares overlap the higher number
// is on top and takes the touch.
class FloorPlanController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int floor READ floor WRITE setFloor NOTIFY floorChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(PlanScene *scene READ scene CONSTANT)
    // The tap targets in the viewport at zoom 1, by number.
    Q_PROPERTY(PlanTargetModel *targets READ targets CONSTANT)

public:
    static constexpr int SETTLE_MS = 200;

    explicit FloorPlanController(QObject *parent = nullptr);
    ~FloorPlanController() override;

    // First showing: load the plan once. Later showings only refresh the title and the names. The
    // plan is decoded only while the screen shows it (MapPictures keeps it encoded).
    Q_INVOKABLE void showing();
    // The code of the target a touch at `point` (viewport coordinates at zoom 1) reaches, or "".
    [[nodiscard]] Q_INVOKABLE QString targetAt(const QPointF &point) const;

    [[nodiscard]] int floor() const { return m_floor; }
    void setFloor(int floor);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] PlanScene *scene() const { return m_scene; }
    [[nodiscard]] PlanTargetModel *targets() const { return m_targets; }

signals:
    void floorChanged();
    void titleChanged();

private:
    void makeTargets();
    void placeHere();

    int m_floor = -1;
    QString m_title;
    QString m_language;
    bool m_started = false;
    PlanScene *m_scene;
    PlanTargetModel *m_targets;
};
