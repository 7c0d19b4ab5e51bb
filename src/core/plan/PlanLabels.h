#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// Everything written over a floor plan, placed at one zoom by one set of rules: the units' numbers,
// the labels of the route's markers and the stores' names. Texts are drawn at screen resolution, not
// scaled with the plan, so zooming in spreads the units apart and leaves room for more and longer
// names; boxes are in screen pixels relative to the content's origin at the zoom laid out for.
//
//   - Every unit shows its number, whole, centred inside its outline, as large as the outline allows
//     up to the largest size.
//   - A marker's label goes on the side asked for; where that would cover a marker, an escalator
//     picture, a lit unit, either end of the route line, a number or a label placed before, it alone
//     moves to the nearest free side, else further out all round (the view ties it to its marker),
//     inside the visible part of the screen; a marker out of sight, or with no free place in sight
//     (a tiny panel zoomed far in), shows no label.
//   - A unit's name (at rest its short name unless the full one fits inside the unit) goes inside its
//     outline, under or over its number, when it fits there; else in the corridor in front of its
//     entrance. It never covers a number, a marker, an escalator picture, a lit unit, the route line
//     or another label, and keeps inside the visible part and the building; a unit with no such
//     place shows no name.
//     The shortest names are served first (then in the units' order), so that where names contend
//     for a corridor more of them fit.
namespace PlanLabels {

// From this zoom on, units offer their full names wherever they go.
inline constexpr qreal FULL_NAME_ZOOM = 2;
// At most this many characters of a name's first words make its short name.
inline constexpr int SHORT_NAME_LENGTH = 10;
// Screen pixels kept free between two labels, and between a unit's outline and what is inside it.
inline constexpr qreal SPACING = 1;
inline constexpr qreal NUMBER_MARGIN = 2;
// Screen pixels at each end of the route line that no label covers.
inline constexpr qreal ROUTE_END = 20;

enum class Side { Above, Below, Left, Right };

struct Unit
{
    QString code;      // its first code, the key of its entries
    QString number;    // as written: "12", "15/15a"
    QString name;      // the store's name; empty: no name
    QString shortName; // unique on the floor (uniqueShortNames)
    QRectF outline;    // the content's coordinates at zoom 1
    Side door = Side::Below; // the side of the outline its entrance faces
};

struct MarkerLabel
{
    QString text;
    QRectF marker; // the marker's picture, content coordinates at zoom 1
    Side side = Side::Above;
};

struct Scene
{
    QList<Unit> units;
    // What no label covers: markers, escalator pictures, lit units; content coordinates at zoom 1.
    QList<QRectF> obstacles;
    // The route line's points from one end to the other, and its width, content pixels at zoom 1.
    QList<QPointF> route;
    qreal routeWidth = 0;
    QList<MarkerLabel> markers;
    // The building, content coordinates at zoom 1: names keep inside it (empty: anywhere).
    QRectF building;
};

// How large texts are on the screen.
struct Measures
{
    // A number's box at a pixel size.
    std::function<QSizeF(const QString &, int)> number;
    int numberMax = 12;
    // A name's box, padding included.
    std::function<QSizeF(const QString &)> name;
    // A marker label's box.
    std::function<QSizeF(const QString &)> markerLabel;
    qreal markerGap = 4; // between a marker and its label
};

struct Placed
{
    QString code;    // the unit's; empty for a marker's label
    QString text;    // empty: not shown
    QRectF box;
    int pixelSize = 0; // numbers only
    Side side = Side::Above; // marker labels only
};

struct Layout
{
    QList<Placed> numbers; // one per unit, in the units' order
    QList<Placed> markers; // one per marker label, in order
    QList<Placed> names;   // one per unit, in the units' order
};

// The name's first words, as many as fit in SHORT_NAME_LENGTH characters (at least the first word,
// never its articles alone, never ending on a joining word).
[[nodiscard]] QString shortName(const QString &name);
// The short names of one floor's names, grown where two are alike until they differ ("Brace P." and
// "Brace e P." for Brace Pizzeria and Brace e Pane): a further word, cut to as few letters as needed
// and marked with a full stop. Names that are the same throughout stay alike.
[[nodiscard]] QStringList uniqueShortNames(const QStringList &names);

// The boxes of the route line's first and last ROUTE_END screen pixels at `zoom`, in screen pixels
// relative to the content's origin.
[[nodiscard]] QList<QRectF> routeEnds(const QList<QPointF> &route, qreal width, qreal zoom);

// Places everything for the content shown at `zoom`; `visible` is the part of the screen labels may
// use, relative to the content's origin (empty: anywhere).
[[nodiscard]] Layout layout(const Scene &scene, qreal zoom, const Measures &measures, const QRectF &visible = {});

} // namespace PlanLabels
