/*
 * Builds one translated sentence for a store alone, a route on one floor or a route between
 * floors, and returns an empty string when a needed floor or the destination is unknown.
 */
#include "routing/RouteSummary.h"

#include "site/LocationCode.h"

#include <QCoreApplication>

namespace RouteSummary {

namespace {

// Looks up a literal at run time; callers wrap it in QT_TRANSLATE_NOOP so that the translation
// tools can still find it.
QString text(const char *source)
{
    return QCoreApplication::translate("RouteSummary", source);
}

bool known(int floor)
{
    return floor >= 0 && floor < LocationCode::FLOORS;
}

// Floor names are titles ("First Floor"); inside a sentence they read in lower case.
QString floorInSentence(int floor)
{
    return LocationCode::floorName(floor).toLower();
}

} // namespace

QString sentence(const QString &origin, int originFloor, const QString &destination, int destinationFloor,
                 const QString &escalator)
{
    if (destination.isEmpty() || !known(destinationFloor))
        return {};
    const QString to = floorInSentence(destinationFloor);
    if (origin.isEmpty()) {
        // The name begins the sentence.
        QString alone = text(QT_TRANSLATE_NOOP("RouteSummary", "%1, on the %2.")).arg(destination, to);
        alone[0] = alone.at(0).toUpper();
        return alone;
    }
    // Checked only once there is a start, since a store shown alone needs no origin floor.
    if (!known(originFloor))
        return {};
    if (originFloor == destinationFloor)
        return text(QT_TRANSLATE_NOOP("RouteSummary", "From %1 to %2, on the %3.")).arg(origin, destination, to);
    const QString from = floorInSentence(originFloor);
    if (escalator.isEmpty())
        return text(QT_TRANSLATE_NOOP("RouteSummary", "From %1 on the %2 to %3, take the escalator to the %4."))
            .arg(origin, from, destination, to);
    // Here %4 is the escalator and %5 the floor, unlike the sentence above. The multi-argument
    // arg() replaces all places in one pass, so a "%1" inside a name stays as text.
    return text(QT_TRANSLATE_NOOP("RouteSummary", "From %1 on the %2 to %3, take escalator %4 to the %5."))
        .arg(origin, from, destination, escalator, to);
}

} // namespace RouteSummary
