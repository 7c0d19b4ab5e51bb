/*
 * Turns a floor's plan, its store names, its markers and its route into the boxes the view draws
 * as text. Setters store their input, mark the scene stale where it depends on that input, and
 * most of them end in layoutLabels(), which calls rebuildScene() only when the scene is stale and
 * then hands it to PlanLabels. The scene is kept in screen pixels at zoom 1, that is plan pixels
 * divided by the plan scale, so a pan or zoom reuses it. A loaded floor has labels only after
 * PlanLoader reports it settled. A route is computed at the scale current when it is set, so it
 * has to be set after that.
 */
#include "plan/PlanScene.h"

#include "accessibility/SpokenText.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "directory/DirectoryRules.h"
#include "plan/MapPictures.h"
#include "plan/PlanGeometry.h"
#include "plan/RoutePainter.h"
#include "session/SessionManager.h"
#include "site/LocationCode.h"
#include "site/MapManager.h"
#include "site/MapSite.h"
#include "theme/MallTheme.h"

#include <QDomElement>
#include <QFontMetricsF>

#include <cmath>

namespace {

// Any letter other than N, W or E, a null character included, gives Below.
PlanLabels::Side sideOf(QChar door)
{
    switch (door.unicode()) {
    case 'N':
        return PlanLabels::Side::Above;
    case 'W':
        return PlanLabels::Side::Left;
    case 'E':
        return PlanLabels::Side::Right;
    default:
        return PlanLabels::Side::Below;
    }
}

QString sideName(PlanLabels::Side side)
{
    switch (side) {
    case PlanLabels::Side::Above:
        return QStringLiteral("above");
    case PlanLabels::Side::Below:
        return QStringLiteral("below");
    case PlanLabels::Side::Left:
        return QStringLiteral("left");
    case PlanLabels::Side::Right:
        // Right leaves the switch for the final return, so the function returns a value on every
        // path and the switch needs no default.
        break;
    }
    return QStringLiteral("right");
}

QVariantMap boxEntry(const PlanLabels::Placed &p)
{
    return {{QStringLiteral("code"), p.code},           {QStringLiteral("text"), p.text},
            {QStringLiteral("x"), p.box.x()},           {QStringLiteral("y"), p.box.y()},
            {QStringLiteral("width"), p.box.width()},   {QStringLiteral("height"), p.box.height()}};
}

} // namespace

PlanScene::PlanScene(const QLoggingCategory &category, int settleDelay, QObject *parent)
    : QObject(parent)
    , m_plan(new PlanLoader(category, settleDelay, this))
{
    connect(m_plan, &PlanLoader::settled, this, &PlanScene::planSettled);
    // The image's size and drawn part are already known at this point, before the plan settles, so
    // the properties showing them are announced early.
    connect(m_plan, &PlanLoader::imageRead, this, &PlanScene::planChanged);
    connect(DataManager::instance(), &DataManager::allLoaded, this, &PlanScene::readNames);
}

void PlanScene::load(int floor, const QString &pictureKey)
{
    // Cleared before planChanged goes out, so bindings read a plan that is not shown, and a floor
    // without a prefix stays that way.
    m_plan->clear();
    m_routeKey = pictureKey + QStringLiteral("-route");
    const bool newFloor = floor != m_floor;
    m_floor = floor;
    m_sceneBuilt = false;
    // Needs m_floor already set, because names are filtered by the floor's prefix. Reloading the
    // same floor keeps the names it has.
    if (newFloor)
        readNames();
    emit planChanged();
    if (LocationCode::prefix(floor).isEmpty())
        return;
    m_plan->load(floor, pictureKey);
}

void PlanScene::showing()
{
    // Only requests the data: the names change later, when allLoaded runs readNames().
    if (m_namesLanguage != SessionManager::instance()->language())
        DataManager::instance()->getAll(); // its completion brings the names
}

void PlanScene::planSettled()
{
    // Outlines and obstacles are divided by the plan scale, which may have just changed, so the
    // scene cannot be kept.
    m_sceneBuilt = false;
    emit planChanged();
    emit settled();
    // Comes after settled(), where the view may have asked for a layout at a new zoom; this one
    // then repeats the zoom and area stored last.
    layoutLabels(m_labelZoom, m_labelArea);
}

void PlanScene::setPlanWidth(qreal width)
{
    // For a plan already shown, setWidth() emits settled() before it returns, so the labels are
    // laid out at the new scale before planWidthChanged goes out.
    if (m_plan->setWidth(width))
        emit planWidthChanged();
}

void PlanScene::setSettleDelay(int ms)
{
    if (m_plan->setSettleDelay(ms))
        emit settleDelayChanged();
}

void PlanScene::setStageWidth(qreal width)
{
    if (qFuzzyCompare(m_stageWidth, width))
        return;
    m_stageWidth = width;
    // Both caches hold boxes measured at the old marker scale. The scene itself does not use the
    // stage width and stays valid.
    m_nameSizes.clear();
    m_numberSizes.clear();
    emit stageWidthChanged();
    layoutLabels(m_labelZoom, m_labelArea);
}

qreal PlanScene::markerScale() const
{
    return PlanGeometry::markerScale(m_stageWidth);
}

QFont PlanScene::labelFont() const
{
    return MallTheme::instance()->fontAt(QStringLiteral("FuturaCondensedBold"), NAME_SIZE, markerScale());
}

QFont PlanScene::numberFont() const
{
    return MallTheme::instance()->fontAt(QStringLiteral("FuturaCondensedBold"), NUMBER_SIZE, markerScale());
}

QColor PlanScene::surroundColor()
{
    return QColor::fromRgb(PlanGeometry::SURROUND);
}

QSizeF PlanScene::nameSize(const QString &text) const
{
    if (const auto known = m_nameSizes.constFind(text); known != m_nameSizes.cend())
        return *known;
    const QFontMetricsF metrics(labelFont());
    const qreal pad = 3 * markerScale();
    // The padding counts on both sides: at marker scale 1 a text 41.3 wide gives 41.3 + 6 = 47.3,
    // rounded up to 48.
    const QSizeF size(std::ceil(metrics.horizontalAdvance(text) + 2 * pad), std::ceil(metrics.height()));
    m_nameSizes.insert(text, size);
    return size;
}

QSizeF PlanScene::numberSize(const QString &text, int pixelSize) const
{
    const QPair<QString, int> key(text, pixelSize);
    if (const auto known = m_numberSizes.constFind(key); known != m_numberSizes.cend())
        return *known;
    QFont font = numberFont();
    // QFont accepts only pixel sizes above 0, so smaller requests are measured at 1.
    font.setPixelSize(std::max(1, pixelSize));
    const QFontMetricsF metrics(font);
    // The digits' own height: numbers have no descenders, and a line's leading is not drawn.
    const QSizeF size(std::ceil(metrics.horizontalAdvance(text)), std::ceil(metrics.ascent()));
    m_numberSizes.insert(key, size);
    return size;
}

void PlanScene::setNames(const QHash<QString, QString> &names)
{
    m_names = names;
    // Raised before the signal, so a binding woken by it already reads the new revision.
    ++m_namesRevision;
    emit namesChanged();
    m_sceneBuilt = false;
    layoutLabels(m_labelZoom, m_labelArea);
}

QString PlanScene::nameOf(const QString &code) const
{
    return SpokenText::placeName(m_names.value(code), code);
}

// The stores and restaurants of the combined directory on this floor, by their unit's code: the
// first record of a code names it.
void PlanScene::readNames()
{
    const QString prefix = LocationCode::prefix(m_floor);
    QHash<QString, QString> names;
    for (const QDomElement &category : DataManager::instance()->all()) {
        for (QDomElement e = category.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString code = LocationCode::withoutBlanks(ContentReader::text(e, QStringLiteral("placeholder"))).trimmed();
            // Written as the directory's lists show it: its "&#038;" as the "&" it stands for.
            const QString name = ContentReader::text(e, QStringLiteral("name"))
                                     .replace(DirectoryRules::AMP_REFERENCE, QStringLiteral("&"))
                                     .simplified();
            // The prefix test is needed because every string starts with an empty prefix: without
            // it, a floor that has none would collect the whole directory.
            if (!prefix.isEmpty() && code.startsWith(prefix) && !name.isEmpty() && !names.contains(code))
                names.insert(code, name);
        }
    }
    // An empty directory leaves the language unrecorded, so showing() can still see a difference
    // and ask for the data.
    if (!DataManager::instance()->all().isEmpty())
        m_namesLanguage = SessionManager::instance()->language();
    setNames(names);
}

void PlanScene::setMarkers(const QList<MapMarker> &markers)
{
    // Equal markers stop here, which spares a scene rebuild and a new layout.
    if (markers == m_markers)
        return;
    m_markers = markers;
    m_sceneBuilt = false;
    emit markersChanged();
    layoutLabels(m_labelZoom, m_labelArea);
}

QVariantList PlanScene::markerList() const
{
    QVariantList out;
    for (const MapMarker &m : m_markers)
        if (m.visible)
            out.append(QVariant::fromValue(m));
    return out;
}

QVariantList PlanScene::routePoints() const
{
    QVariantList out;
    if (m_routeVisible)
        for (const QPointF &p : m_routePoints)
            out.append(p);
    return out;
}

qreal PlanScene::routeWidth() const
{
    const qreal scale = planScale();
    // With a scale of 1.6 the line is 8 / 1.6 = 5 pixels wide; with a scale of 4 it would be 2, so
    // the minimum of 4 applies.
    return scale > 0 ? std::max(ROUTE_MIN_WIDTH, ROUTE_PLAN_WIDTH / scale) : ROUTE_MIN_WIDTH;
}

void PlanScene::setRoute(const QList<QPair<QPoint, QPoint>> &steps, int columns, int rows)
{
    const qreal scale = planScale();
    // The steps run cell to parent, from one end to the other.
    m_routePoints.clear();
    // The first step gives its start and each step its end, so the steps A-B and B-C give the
    // three points A, B, C.
    if (!steps.isEmpty())
        m_routePoints.append(PlanGeometry::cellCentre(steps.first().first, scale));
    for (const auto &step : steps)
        m_routePoints.append(PlanGeometry::cellCentre(step.second, scale));
    m_routeVisible = !steps.isEmpty();
    // Without steps the former picture and size stay in place, and m_routeVisible alone tells that
    // there is no route.
    if (m_routeVisible) {
        const QImage line = RoutePainter::routeLine(steps, columns, rows, PlanGeometry::cellSize(scale), routeWidth());
        m_routeSize = line.size();
        m_routePicture = MapPictures::instance()->put(m_routeKey, line);
    }
    m_sceneBuilt = false;
    emit routeChanged();
    layoutLabels(m_labelZoom, m_labelArea);
}

void PlanScene::clearRoute()
{
    if (!m_routeVisible && m_routePoints.isEmpty())
        return;
    m_routeVisible = false;
    m_routePoints.clear();
    // No layout is made here: the labels stay where they are until the next layoutLabels(), which
    // rebuilds the scene without the route.
    m_sceneBuilt = false;
    emit routeChanged();
}

void PlanScene::rebuildScene()
{
    // Set even when the scene stays empty for want of a plan, so repeated layouts do not retry;
    // planSettled() marks it stale again.
    m_sceneBuilt = true;
    m_scene = {};
    const qreal scale = planScale();
    if (!planShown() || !(scale > 0))
        return;
    const QList<MapSite::Unit> units = MapSite::units(m_floor);
    QStringList names;
    // A unit may have several codes: the first one with a store name gives the name, while the
    // unit is listed under its first code. The list must not be empty.
    for (const MapSite::Unit &u : units) {
        QString name;
        for (const QString &code : u.codes)
            if (name.isEmpty())
                name = m_names.value(code);
        names.append(name);
        const QRectF outline(u.outline.x() / scale, u.outline.y() / scale, u.outline.width() / scale,
                             u.outline.height() / scale);
        m_scene.units.append({u.codes.first(), u.number(), name, QString(), outline, sideOf(u.door)});
    }
    // Shortened together, since a short name has to be unique among all the units of the floor.
    // The result is matched to the units by index, so units without a name keep their empty entry.
    const QStringList brief = PlanLabels::uniqueShortNames(names);
    for (qsizetype i = 0; i < m_scene.units.size(); ++i)
        m_scene.units[i].shortName = brief[i];

    // The escalator symbols of the plan, then the markers and the units they light.
    const qreal symbol = ESCALATOR_SYMBOL / scale;
    for (const MapLocation &e : MapManager::instance()->escalators())
        m_scene.obstacles.append(PlanGeometry::pictureOnCell(e.tile, {symbol, symbol}, scale));
    for (const MapMarker &m : std::as_const(m_markers)) {
        if (!m.visible)
            continue;
        m_scene.obstacles.append(m.rect);
        if (!m.unitRect.isEmpty())
            m_scene.obstacles.append(m.unitRect);
        // Only visible markers with a label are added, in the order of m_markers; layoutLabels()
        // relies on the same test and order to match the placed labels to their markers.
        if (!m.label.isEmpty())
            m_scene.markers.append({m.label, m.rect, m.labelAbove ? PlanLabels::Side::Above : PlanLabels::Side::Below});
    }
    const QRectF drawn = drawnRect();
    m_scene.building = QRectF(drawn.x() / scale, drawn.y() / scale, drawn.width() / scale, drawn.height() / scale);
    m_scene.route = m_routeVisible ? m_routePoints : QList<QPointF>();
    m_scene.routeWidth = routeWidth();
}

void PlanScene::layoutLabels(qreal zoom, const QRectF &visible)
{
    // Written as a negation so that NaN is refused along with 0 and negative zooms; the last valid
    // zoom, area and layout then remain.
    if (!(zoom > 0))
        return;
    m_labelZoom = zoom;
    m_labelArea = visible;
    if (!m_sceneBuilt)
        rebuildScene();
    const qreal s = markerScale();
    PlanLabels::Measures measures;
    measures.number = [this](const QString &text, int size) { return numberSize(text, size); };
    measures.numberMax = MallTheme::instance()->fontAt(QStringLiteral("FuturaCondensedBold"), NUMBER_SIZE, s).pixelSize();
    measures.name = [this](const QString &text) { return nameSize(text); };
    // As high as the route screen's labels always were, as wide as their text needs.
    const QFontMetricsF marker(MallTheme::instance()->fontAt(QStringLiteral("FuturaCondensedBold"), PlanGeometry::LABEL_TEXT, s));
    measures.markerLabel = [marker, s](const QString &text) {
        return QSizeF(std::ceil(marker.horizontalAdvance(text) + 10 * s), PlanGeometry::LABEL_HEIGHT * s);
    };
    measures.markerGap = 4 * s;
    m_layout = PlanLabels::layout(m_scene, zoom, measures, visible);

    m_numbers.clear();
    for (qsizetype i = 0; i < m_layout.numbers.size(); ++i) {
        const PlanLabels::Placed &n = m_layout.numbers[i];
        QVariantMap entry = boxEntry(n);
        entry.insert(QStringLiteral("size"), n.pixelSize);
        // Placed numbers share their index with the scene's units. Outlines are kept at zoom 1, so
        // an x of 50 becomes 100 at zoom 2, whereas the placed boxes are used as they come.
        const QRectF &o = m_scene.units[i].outline;
        entry.insert(QStringLiteral("outline"), QRectF(o.x() * zoom, o.y() * zoom, o.width() * zoom, o.height() * zoom));
        m_numbers.append(entry);
    }
    m_labels.clear();
    for (const PlanLabels::Placed &n : std::as_const(m_layout.names))
        m_labels.append(boxEntry(n));
    m_markerLabels.clear();
    qsizetype placed = 0;
    for (const MapMarker &m : std::as_const(m_markers)) {
        // Skips the markers rebuildScene() left out, so that `placed` advances in step with the
        // layout; the bound covers a layout with fewer entries, as the scene has no markers while
        // no plan is shown.
        if (!m.visible || m.label.isEmpty() || placed >= m_layout.markers.size())
            continue;
        const PlanLabels::Placed &p = m_layout.markers[placed++];
        QVariantMap entry = boxEntry(p);
        entry.insert(QStringLiteral("role"), m.role);
        entry.insert(QStringLiteral("color"), m.color);
        entry.insert(QStringLiteral("textSize"), m.textSize);
        entry.insert(QStringLiteral("side"), sideName(p.side));
        // Where the marker's centre is, for the leader drawn to a label moved away from it.
        entry.insert(QStringLiteral("markerX"), m.rect.center().x() * zoom);
        entry.insert(QStringLiteral("markerY"), m.rect.center().y() * zoom);
        m_markerLabels.append(entry);
    }
    emit labelsChanged();
}
