#pragma once

#include "plan/MapMarker.h"
#include "plan/PlanLabels.h"
#include "plan/PlanLoader.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariantList>

// What a floor plan shows, for the floor plan screens and the route screen alike, drawn by one view
// (PlanSceneView.qml) in layers: the plan picture, the lit units, the route line, the markers, and
// over them, at the screen's resolution, the units' numbers, the markers' labels and the stores'
// names, all placed together by PlanLabels at the zoom shown.
//
// The screen's controller loads a floor (the plan settles after settleDelay ms and is put into
// MapPictures at the scale of planWidth), gives the markers and the route, and the view asks for a
// layout at each zoom and pan (layoutLabels). The units, their outlines and numbers come from the
// site's location table; their names from the combined directory in the session language.
class PlanScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int floor READ floor NOTIFY planChanged)
    Q_PROPERTY(bool planShown READ planShown NOTIFY planChanged)
    Q_PROPERTY(QString planPicture READ planPicture NOTIFY planChanged)
    Q_PROPERTY(QSize planImageSize READ planImageSize NOTIFY planChanged)
    // The part of the plan image the building is drawn on, plan pixels.
    Q_PROPERTY(QRectF drawnRect READ drawnRect NOTIFY planChanged)
    Q_PROPERTY(qreal planScale READ planScale NOTIFY planChanged)
    Q_PROPERTY(qreal planWidth READ planWidth WRITE setPlanWidth NOTIFY planWidthChanged)
    Q_PROPERTY(int settleDelay READ settleDelay WRITE setSettleDelay NOTIFY settleDelayChanged)
    // The stage's width: texts grow with it (PlanGeometry::markerScale).
    Q_PROPERTY(qreal stageWidth READ stageWidth WRITE setStageWidth NOTIFY stageWidthChanged)
    Q_PROPERTY(qreal markerScale READ markerScale NOTIFY stageWidthChanged)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY stageWidthChanged)
    Q_PROPERTY(QFont numberFont READ numberFont NOTIFY stageWidthChanged)
    // The colour around the building on the plan pictures, for the panel the plan lies in.
    Q_PROPERTY(QColor surroundColor READ surroundColor CONSTANT)
    // The markers shown (MapMarker values), drawn over the route line.
    Q_PROPERTY(QVariantList markers READ markerList NOTIFY markersChanged)
    Q_PROPERTY(bool routeVisible READ routeVisible NOTIFY routeChanged)
    Q_PROPERTY(QString routePicture READ routePicture NOTIFY routeChanged)
    Q_PROPERTY(QSize routeSize READ routeSize NOTIFY routeChanged)
    // The route line's width at zoom 1, screen pixels.
    Q_PROPERTY(qreal routeWidth READ routeWidth NOTIFY routeChanged)
    // The route line's corners from one end to the other, at zoom 1.
    Q_PROPERTY(QVariantList routePoints READ routePoints NOTIFY routeChanged)
    // The layout at labelZoom: boxes on the screen relative to the plan's corner.
    //   numbers: {code, text, x, y, width, height, size, outline} for every unit (outline: the unit's);
    //   labels: {code, text, x, y, width, height} for every unit with a store (empty text: not shown);
    //   markerLabels: {role, text, color, textSize, side, x, y, width, height, markerX, markerY} for every
    //   marker shown with a label (markerX/Y: its centre).
    Q_PROPERTY(QVariantList numbers READ numbers NOTIFY labelsChanged)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QVariantList markerLabels READ markerLabels NOTIFY labelsChanged)
    Q_PROPERTY(qreal labelZoom READ labelZoom NOTIFY labelsChanged)
    // Changes whenever the floor's store names are read again (a binding's cue to ask nameOf()).
    Q_PROPERTY(int namesRevision READ namesRevision NOTIFY namesChanged)

public:
    // The largest number, the marker labels' box and gap and the name text, at a stage of 480 or
    // less; all grow with the stage. The route line is a cell wide on the plan, at least 4 pixels.
    static constexpr int NUMBER_SIZE = 11;
    static constexpr int NAME_SIZE = 10;
    static constexpr qreal ROUTE_PLAN_WIDTH = 8;
    static constexpr qreal ROUTE_MIN_WIDTH = 4;
    // The escalator symbols drawn on every plan, plan pixels a side.
    static constexpr qreal ESCALATOR_SYMBOL = 44;

    PlanScene(const QLoggingCategory &category, int settleDelay, QObject *parent = nullptr);

    // Starts loading the floor's plan, kept in MapPictures under `pictureKey`; a floor that is none
    // of the three loads nothing.
    void load(int floor, const QString &pictureKey);
    // The screen is shown: names follow a language changed since they were read.
    void showing();

    // Places numbers, names and marker labels for the plan shown at `zoom`; `visible` is the part
    // of the screen labels may use, relative to the plan's corner.
    Q_INVOKABLE void layoutLabels(qreal zoom, const QRectF &visible = {});
    // The spoken name of a unit of this floor: its store's name, else "unit <code>".
    [[nodiscard]] Q_INVOKABLE QString nameOf(const QString &code) const;
    // The store names of the floor by unit code; the directory gives them (readNames).
    void setNames(const QHash<QString, QString> &names);

    void setMarkers(const QList<MapMarker> &markers);
    // The route line through grid cells, painted once, and its points for the labels' rules.
    void setRoute(const QList<QPair<QPoint, QPoint>> &steps, int columns, int rows);
    void clearRoute();

    [[nodiscard]] PlanLoader *plan() const { return m_plan; }
    [[nodiscard]] int floor() const { return m_floor; }
    [[nodiscard]] bool planShown() const { return m_plan->shown(); }
    [[nodiscard]] QString planPicture() const { return m_plan->picture(); }
    [[nodiscard]] QSize planImageSize() const { return m_plan->imageSize(); }
    [[nodiscard]] QRectF drawnRect() const { return m_plan->drawnRect(); }
    [[nodiscard]] qreal planScale() const { return m_plan->scale(); }
    [[nodiscard]] qreal planWidth() const { return m_plan->width(); }
    void setPlanWidth(qreal width);
    [[nodiscard]] int settleDelay() const { return m_plan->settleDelay(); }
    void setSettleDelay(int ms);
    [[nodiscard]] qreal stageWidth() const { return m_stageWidth; }
    void setStageWidth(qreal width);
    [[nodiscard]] qreal markerScale() const;
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QFont numberFont() const;
    [[nodiscard]] static QColor surroundColor();
    [[nodiscard]] QList<MapMarker> markerValues() const { return m_markers; }
    [[nodiscard]] QVariantList markerList() const;
    [[nodiscard]] bool routeVisible() const { return m_routeVisible; }
    [[nodiscard]] QString routePicture() const { return m_routePicture; }
    [[nodiscard]] QSize routeSize() const { return m_routeSize; }
    [[nodiscard]] qreal routeWidth() const;
    [[nodiscard]] QVariantList routePoints() const;
    [[nodiscard]] QVariantList numbers() const { return m_numbers; }
    [[nodiscard]] QVariantList labels() const { return m_labels; }
    [[nodiscard]] QVariantList markerLabels() const { return m_markerLabels; }
    [[nodiscard]] qreal labelZoom() const { return m_labelZoom; }
    [[nodiscard]] int namesRevision() const { return m_namesRevision; }
    // The last layout, as placed.
    [[nodiscard]] const PlanLabels::Layout &lastLayout() const { return m_layout; }
    // What the last layout placed around: the units and what no label may cover.
    [[nodiscard]] const PlanLabels::Scene &labelScene() const { return m_scene; }

signals:
    void planChanged();
    void planWidthChanged();
    void settleDelayChanged();
    void stageWidthChanged();
    void markersChanged();
    void routeChanged();
    void labelsChanged();
    void namesChanged();
    // The plan has settled at its scale: the view fits its viewport to it now.
    void settled();

private:
    void planSettled();
    void readNames();
    void rebuildScene();
    [[nodiscard]] QSizeF nameSize(const QString &text) const;
    [[nodiscard]] QSizeF numberSize(const QString &text, int pixelSize) const;

    PlanLoader *m_plan;
    int m_floor = -1;
    qreal m_stageWidth = 0;
    QHash<QString, QString> m_names;
    QString m_namesLanguage;
    int m_namesRevision = 0;
    QList<MapMarker> m_markers;
    bool m_routeVisible = false;
    QString m_routeKey;
    QString m_routePicture;
    QSize m_routeSize;
    QList<QPointF> m_routePoints; // the line's corners from one end to the other, at zoom 1
    // What a pan or a zoom does not change, kept between layouts until the plan, names, markers or
    // route change; and each text's measured box, until the stage width changes.
    PlanLabels::Scene m_scene;
    bool m_sceneBuilt = false;
    mutable QHash<QString, QSizeF> m_nameSizes;
    mutable QHash<QPair<QString, int>, QSizeF> m_numberSizes;
    qreal m_labelZoom = 1;
    QRectF m_labelArea;
    PlanLabels::Layout m_layout;
    QVariantList m_numbers;
    QVariantList m_labels;
    QVariantList m_markerLabels;
};
