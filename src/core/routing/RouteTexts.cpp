#include "routing/RouteTexts.h"

#include "site/LocationCode.h"

namespace RouteTexts {

namespace {

struct Pair
{
    const char *ita;
    const char *eng;
};

QString pick(const Pair &p, bool italian)
{
    return QString::fromUtf8(italian ? p.ita : p.eng);
}

// Indexed by floor number.
constexpr Pair DESTINATION_ONLY[] = {
    {"Il negozio selezionato si trova al Piano Terra", "Selected store is on the Ground Floor"},
    {"Il negozio selezionato si trova al Primo Piano", "Selected store is on the First Floor"},
    {"Il negozio selezionato si trova al Secondo Piano", "Selected store is on the Second Floor"},
};
constexpr Pair SAME_FLOOR = {"Il negozio di partenza si trova sullo stesso piano", "Starting store is on the same floor"};
constexpr Pair FIRST_LEG[] = {
    {"Ti trovi al Piano Terra. ", "You are on the Ground Floor."},
    {"Ti trovi al Primo Piano. ", "You are on the First Floor."},
    {"Ti trovi al Secondo Piano. ", "You are on the Second Floor."},
};
constexpr Pair FIRST_LEG_APPENDED = {"<br>Raggiungi la scala mobile<br>e vai al ", "<br>Head to the escalator<br>and move to the "};
// The Italian first-floor text says "si", not "sei": it stays as it stands.
constexpr Pair SECOND_LEG[] = {
    {"Adesso sei al Piano Terra.<br>Segui il tracciato per arrivare al negozio. ",
     "Now you are on the Ground Floor. <br>Follow the path to arrive to the store"},
    {"Adesso si al Primo Piano. <br>Segui il tracciato per arrivare al negozio. ",
     "Now you are on the First Floor. <br>Follow the path to arrive to the store"},
    {"Adesso sei al Secondo Piano. <br>Segui il tracciato per arrivare al negozio. ",
     "Now you are on the Second Floor. <br>Follow the path to arrive to the store"},
};

bool known(int floor)
{
    return floor >= 0 && floor <= 2;
}

} // namespace

QString description(View view, bool italian, int floor, int otherFloor)
{
    if (view == View::SameFloor)
        return pick(SAME_FLOOR, italian);
    if (!known(floor))
        return {};
    switch (view) {
    case View::DestinationOnly:
        return pick(DESTINATION_ONLY[floor], italian);
    case View::FirstLeg: {
        QString text = pick(FIRST_LEG[floor], italian);
        if (known(otherFloor))
            text += pick(FIRST_LEG_APPENDED, italian) + LocationCode::floorName(otherFloor, italian);
        return text;
    }
    case View::SecondLeg:
        return pick(SECOND_LEG[floor], italian);
    case View::SameFloor:
        break;
    }
    return {};
}

QString findButton(bool italian)
{
    return italian ? QStringLiteral("PERCORSO DA UN ALTRO NEGOZIO") : QStringLiteral("DIRECTIONS FROM ANOTHER STORE");
}

QString goButton(bool italian)
{
    return italian ? QStringLiteral("PROSEGUI") : QStringLiteral("CONTINUE");
}

QString originLabel(bool italian)
{
    return italian ? QStringLiteral("TI TROVI QUI") : QStringLiteral("YOU ARE HERE");
}

QString destinationLabel(bool italian)
{
    return italian ? QStringLiteral("ARRIVO") : QStringLiteral("DESTINATION");
}

QString escalatorLabel(bool italian)
{
    return italian ? QStringLiteral("SCALE MOBILI") : QStringLiteral("ESCALATOR");
}

} // namespace RouteTexts
