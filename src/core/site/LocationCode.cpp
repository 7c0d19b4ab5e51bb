#include "site/LocationCode.h"

namespace LocationCode {

namespace {

const char PREFIXES[FLOORS] = {'T', 'P', 'S'};

bool known(int floor)
{
    return floor >= 0 && floor < FLOORS;
}

bool italian(const QString &language)
{
    return language == QLatin1String("ita");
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

QString floorName(int floor, bool italian)
{
    switch (floor) {
    case 0:
        return italian ? QStringLiteral("Piano Terra") : QStringLiteral("Ground Floor");
    case 1:
        return italian ? QStringLiteral("Primo Piano") : QStringLiteral("First Floor");
    case 2:
        return italian ? QStringLiteral("Secondo Piano") : QStringLiteral("Second Floor");
    default:
        return QString();
    }
}

QString floorName(int floor, const QString &language)
{
    return floorName(floor, italian(language));
}

QString floorTitle(int floor, bool italian)
{
    return floorName(floor, italian).toUpper();
}

QString floorTitle(int floor, const QString &language)
{
    return floorTitle(floor, italian(language));
}

} // namespace LocationCode
