#pragma once

#include "plan/PlanGeometry.h"
#include "plan/PlanLabels.h"
#include "plan/PlanLoader.h"
#include "plan/PlanTargetModel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLoggingCategory>
#include <QVariantList>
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
    // The part of the plan image the building is drawn on, plan pixels.
    Q_PROPERTY(QRectF drawnRect READ drawnRect NOTIFY planChanged)
    Q_PROPERTY(qreal planScale READ planScale NOTIFY planChanged)
    Q_PROPERTY(qreal planWidth READ planWidth WRITE setPlanWidth NOTIFY planWidthChanged)
    // The tap targets in the viewport at zoom 1, by number.
    Q_PROPERTY(PlanTargetModel *targets READ targets CONSTANT)
    Q_PROPERTY(int settleDelay READ settleDelay WRITE setSettleDelay NOTIFY settleDelayChanged)
    // The stage's width: the labels' text grows with it as the route screen's labels do.
    Q_PROPERTY(qreal stageWidth READ stageWidth WRITE setStageWidth NOTIFY labelFontChanged)
    // The store names over the units, drawn at screen resolution: one entry per unit with a store,
    // {code, text, x, y, width, height}, the box on the screen relative to the plan's corner at the
    // zoom last laid out for (layoutLabels); an empty text is a label not shown.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY labelFontChanged)
    Q_PROPERTY(qreal labelZoom READ labelZoom NOTIFY labelsChanged)
    // The colour around the building on the plan pictures, for the panel the plan lies in.
    Q_PROPERTY(QColor surroundColor READ surroundColor CONSTANT)
    // Changes whenever the floor's store names are read again (a binding's cue to ask nameOf()).
    Q_PROPERTY(int namesRevision READ namesRevision NOTIFY namesChanged)

public:
    static constexpr int SETTLE_MS = 200;

    explicit FloorPlanController(QObject *parent = nullptr);
    ~FloorPlanController() override;

    // First showing: load the plan once. Later showings only refresh the title. At most two floors
    // keep their plans decoded: the one shown and the neighbouring floor shown last; any other
    // floor's plan is released and read again when that floor is shown again.
    Q_INVOKABLE void showing();
    // The code of the target a touch at `point` (viewport coordinates at zoom 1) reaches, or "".
    [[nodiscard]] Q_INVOKABLE QString targetAt(const QPointF &point) const;
    // Chooses the labels shown with the plan at this zoom.
    // `visible`: the part of the screen the labels may use, relative to the plan's corner.
    Q_INVOKABLE void layoutLabels(qreal zoom, const QRectF &visible = {});
    // The names of the units, by code, in the session language; the directory gives them.
    void setNames(const QHash<QString, QString> &names);
    // The spoken name of a unit of this floor: its store's name, else "unit <code>".
    [[nodiscard]] Q_INVOKABLE QString nameOf(const QString &code) const;
    [[nodiscard]] int namesRevision() const { return m_namesRevision; }

    [[nodiscard]] int floor() const { return m_floor; }
    void setFloor(int floor);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] bool planShown() const { return m_plan->shown(); }
    [[nodiscard]] QString planPicture() const { return m_plan->picture(); }
    [[nodiscard]] QSize planImageSize() const { return m_plan->imageSize(); }
    [[nodiscard]] QRectF drawnRect() const { return m_plan->drawnRect(); }
    [[nodiscard]] qreal planScale() const { return m_plan->scale(); }
    [[nodiscard]] qreal planWidth() const { return m_plan->width(); }
    void setPlanWidth(qreal width);
    [[nodiscard]] PlanTargetModel *targets() const { return m_targets; }
    [[nodiscard]] int settleDelay() const { return m_plan->settleDelay(); }
    void setSettleDelay(int ms);
    [[nodiscard]] qreal stageWidth() const { return m_stageWidth; }
    void setStageWidth(qreal width);
    [[nodiscard]] QVariantList labels() const { return m_labels; }
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] qreal labelZoom() const { return m_labelZoom; }
    [[nodiscard]] static QColor surroundColor() { return QColor::fromRgb(PlanGeometry::SURROUND); }
    // The screen size of a label's text, its padding included.
    [[nodiscard]] QSizeF labelSize(const QString &text) const;

signals:
    void floorChanged();
    void titleChanged();
    void planChanged();
    void planWidthChanged();
    void settleDelayChanged();
    // The plan has settled: the view fits its viewport to the plan now.
    void settled();
    void labelsChanged();
    void labelFontChanged();
    void namesChanged();

private:
    void adjust();
    void keepDecoded();
    void releasePlan();
    void readNames();
    [[nodiscard]] QList<PlanLabels::Unit> labelUnits() const;

    int m_floor = -1;
    QString m_title;
    QString m_language;
    bool m_started = false;
    PlanLoader *m_plan;
    PlanTargetModel *m_targets;
    QHash<QString, QString> m_names;
    int m_namesRevision = 0;
    // What a pan or a zoom does not change, kept between layouts: the named units and their
    // anchors (until the names, targets or plan scale change) and each text's measured box (until
    // the stage width changes).
    QList<PlanLabels::Unit> m_units;
    bool m_unitsRead = false;
    mutable QHash<QString, QSizeF> m_labelSizes;
    QString m_namesLanguage;
    qreal m_stageWidth = 0;
    qreal m_labelZoom = 1;
    QRectF m_labelArea;
    QVariantList m_labels;
};
