#pragma once

#include "plan/PlanLoader.h"
#include "plan/PlanTargetModel.h"

#include <QLoggingCategory>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcFloorPlan)

// The rules of a floor plan screen, one per floor: its title in the session language, the plan
// picture, and the invisible tap targets over its units (T1–T111, P1–P86, S1–S26), each a square
// of 60 plan pixels at the unit's target corner ÷ the plan scale, less 3 pixels. Targets are listed
// by number, so where two squares overlap the higher number is on top and takes the touch.
class FloorPlanController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int floor READ floor WRITE setFloor NOTIFY floorChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool planShown READ planShown NOTIFY planChanged)
    Q_PROPERTY(QString planPicture READ planPicture NOTIFY planChanged)
    Q_PROPERTY(QSize planImageSize READ planImageSize NOTIFY planChanged)
    Q_PROPERTY(qreal planScale READ planScale NOTIFY planChanged)
    Q_PROPERTY(qreal planWidth READ planWidth WRITE setPlanWidth NOTIFY planWidthChanged)
    // The tap targets in the viewport at zoom 1, by number.
    Q_PROPERTY(PlanTargetModel *targets READ targets CONSTANT)
    Q_PROPERTY(int settleDelay READ settleDelay WRITE setSettleDelay NOTIFY settleDelayChanged)

public:
    static constexpr int SETTLE_MS = 200;

    explicit FloorPlanController(QObject *parent = nullptr);

    // First showing: load the plan once. Later showings only refresh the title.
    Q_INVOKABLE void showing();
    // The code of the target a touch at `point` (viewport coordinates at zoom 1) reaches, or "".
    [[nodiscard]] Q_INVOKABLE QString targetAt(const QPointF &point) const;

    [[nodiscard]] int floor() const { return m_floor; }
    void setFloor(int floor);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] bool planShown() const { return m_plan->shown(); }
    [[nodiscard]] QString planPicture() const { return m_plan->picture(); }
    [[nodiscard]] QSize planImageSize() const { return m_plan->imageSize(); }
    [[nodiscard]] qreal planScale() const { return m_plan->scale(); }
    [[nodiscard]] qreal planWidth() const { return m_plan->width(); }
    void setPlanWidth(qreal width);
    [[nodiscard]] PlanTargetModel *targets() const { return m_targets; }
    [[nodiscard]] int settleDelay() const { return m_plan->settleDelay(); }
    void setSettleDelay(int ms);

signals:
    void floorChanged();
    void titleChanged();
    void planChanged();
    void planWidthChanged();
    void settleDelayChanged();
    // The plan has settled: the view fits its viewport to the plan now.
    void settled();

private:
    void adjust();

    int m_floor = -1;
    QString m_title;
    QString m_language;
    bool m_started = false;
    PlanLoader *m_plan;
    PlanTargetModel *m_targets;
};
