/*
 * Builds the route screen's strings by looking up English literals in the installed translator on
 * each call. The literals sit in tables indexed by floor number, and description() picks the table
 * by view after checking the floor. Nothing is cached, so a caller that wants the new language
 * after a switch has to ask again.
 */
#include "routing/RouteTexts.h"

#include "site/LocationCode.h"

#include <QCoreApplication>

namespace RouteTexts {

namespace {

// The context given here has to equal the one in the QT_TRANSLATE_NOOP marks; under another
// context the lookup finds nothing and the English source comes back.
QString text(const char *source)
{
    return QCoreApplication::translate("RouteTexts", source);
}

// Indexed by floor number.
constexpr const char *DESTINATION_ONLY[] = {
    QT_TRANSLATE_NOOP("RouteTexts", "Selected store is on the Ground Floor"),
    QT_TRANSLATE_NOOP("RouteTexts", "Selected store is on the First Floor"),
    QT_TRANSLATE_NOOP("RouteTexts", "Selected store is on the Second Floor"),
};
constexpr const char *SAME_FLOOR = QT_TRANSLATE_NOOP("RouteTexts", "Starting store is on the same floor");
constexpr const char *FIRST_LEG[] = {
    QT_TRANSLATE_NOOP("RouteTexts", "You are on the Ground Floor."),
    QT_TRANSLATE_NOOP("RouteTexts", "You are on the First Floor."),
    QT_TRANSLATE_NOOP("RouteTexts", "You are on the Second Floor."),
};
// Followed by the destination's floor name.
constexpr const char *FIRST_LEG_APPENDED =
    QT_TRANSLATE_NOOP("RouteTexts", "<br>Head to the escalator<br>and move to the ");
// The Italian of the first floor says "si", not "sei": it stays as it stands.
constexpr const char *SECOND_LEG[] = {
    QT_TRANSLATE_NOOP("RouteTexts", "Now you are on the Ground Floor. <br>Follow the path to arrive to the store"),
    QT_TRANSLATE_NOOP("RouteTexts", "Now you are on the First Floor. <br>Follow the path to arrive to the store"),
    QT_TRANSLATE_NOOP("RouteTexts", "Now you are on the Second Floor. <br>Follow the path to arrive to the store"),
};

// Guards the table lookups: each floor table holds three texts, so LocationCode::FLOORS may not
// exceed three unless the tables grow with it.
bool known(int floor)
{
    return floor >= 0 && floor < LocationCode::FLOORS;
}

} // namespace

QString description(View view, int floor, int otherFloor)
{
    // Tested before the floor, because this sentence names none: it is returned even for floor -1.
    if (view == View::SameFloor)
        return text(SAME_FLOOR);
    if (!known(floor))
        return {};
    switch (view) {
    case View::DestinationOnly:
        return text(DESTINATION_ONLY[floor]);
    case View::FirstLeg: {
        QString first = text(FIRST_LEG[floor]);
        // With otherFloor left at -1 the sentence stops after the current floor; with floor 0 and
        // otherFloor 1 the escalator text and floor 1's name follow the Ground Floor text.
        if (known(otherFloor))
            first += text(FIRST_LEG_APPENDED) + LocationCode::floorName(otherFloor);
        return first;
    }
    case View::SecondLeg:
        return text(SECOND_LEG[floor]);
    // Already answered above; listed so that the switch names every view.
    case View::SameFloor:
        break;
    }
    return {};
}

QString findButton()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "DIRECTIONS FROM ANOTHER STORE"));
}

QString goButton()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "CONTINUE"));
}

QString originLabel()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "YOU ARE HERE"));
}

QString destinationLabel()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "DESTINATION"));
}

QString escalatorLabel()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "ESCALATOR"));
}

QString storeIsHere()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "This store is right here, where you are."));
}

QString handOverCaption()
{
    return text(QT_TRANSLATE_NOOP("RouteTexts", "Continue on your phone"));
}

} // namespace RouteTexts
