#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// The store names written over a floor plan: which name, if any, each unit shows at a zoom, so that
// no two shown labels overlap on the screen. Labels are drawn at screen resolution, not scaled with
// the plan: a label's box has the same size on the screen at every zoom, so zooming in spreads the
// units apart and leaves room for more and longer names.
//
// At rest (zoom below FULL_NAME_ZOOM) a unit offers its short name; zoomed in, its full name, or the
// short name where the full one does not fit. Units are placed in the order given (the first wins a
// contested place); a unit whose every text would overlap a label already placed shows none, and the
// unit number drawn on the plan stands for it.
namespace PlanLabels {

// From this zoom on, units offer their full names.
inline constexpr qreal FULL_NAME_ZOOM = 2;
// At most this many characters of a name's first words make its short name.
inline constexpr int SHORT_NAME_LENGTH = 10;
// Screen pixels kept free between two labels.
inline constexpr qreal SPACING = 2;

struct Unit
{
    QString code;
    QString name;   // the store's name; a unit without one gets no label
    QPointF anchor; // the unit's centre in the content's coordinates at zoom 1
};

struct Label
{
    QString text;   // empty: not shown
    QRectF box;     // on the screen relative to the content's origin, at the zoom laid out for
};

// The size a text takes on the screen, padding included.
using Measure = std::function<QSizeF(const QString &)>;

// The name's first words, as many as fit in SHORT_NAME_LENGTH characters (at least the first word).
[[nodiscard]] QString shortName(const QString &name);

// One label per unit, in the units' order, for the content shown at `zoom`: a shown label's box is
// centred on its unit's anchor times the zoom, moved inside `visible` (the screen's part the labels
// may use, relative to the content's origin; empty: anywhere) where it would reach past its edge,
// and no two shown boxes come closer than SPACING.
[[nodiscard]] QList<Label> layout(const QList<Unit> &units, qreal zoom, const Measure &measure,
                                  const QRectF &visible = {});

} // namespace PlanLabels
