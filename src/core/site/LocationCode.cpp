/*
 * Maps a location code to its floor number, and a floor number back to its prefix letter or
 * translated name. The floor number is the index into both tables, so their entries must stay in
 * the same order.
 */
#include "site/LocationCode.h"

#include <QCoreApplication>

namespace LocationCode {

namespace {

const char PREFIXES[FLOORS] = {'T', 'P', 'S'};
const char *const NAMES[FLOORS] = {
    QT_TRANSLATE_NOOP("LocationCode", "Ground Floor"),
    QT_TRANSLATE_NOOP("LocationCode", "First Floor"),
    QT_TRANSLATE_NOOP("LocationCode", "Second Floor"),
};

// Guards the table lookups, so the -1 that floorOf gives for an unknown code ends as an empty
// name.
bool known(int floor)
{
    return floor >= 0 && floor < FLOORS;
}

} // namespace

QString withoutBlanks(const QString &code)
{
    QString stripped = code;
    return stripped.remove(QLatin1Char(' '));
}

int floorOf(const QString &code)
{
    if (code.isEmpty())
        return -1;
    for (int floor = 0; floor < FLOORS; ++floor)
        if (code.front() == QLatin1Char(PREFIXES[floor]))
            return floor;
    return -1;
}

QString prefix(int floor)
{
    return known(floor) ? QString(QLatin1Char(PREFIXES[floor])) : QString();
}

QString floorName(int floor)
{
    return known(floor) ? QCoreApplication::translate("LocationCode", NAMES[floor]) : QString();
}

QString floorTitle(int floor)
{
    return floorName(floor).toUpper();
}

} // namespace LocationCode
