/*
 * Builds the way through the parking screens as one menu step followed by as many choices as the
 * wanted screen needs. The zone, bay and letter are worked out from the loaded content when each
 * step is raised.
 */
#include "ParkingTour.h"

#include "content/ContentElement.h"
#include "content/DataManager.h"
#include "navigation/Events.h"
#include "foundation/ScreenIds.h"
#include "shell/MenuEntry.h"

namespace {

using Step = ScreenTour::Step;

// The zone with the most bays, so that its number grid is the one that scrolls.
ContentElement largestZone()
{
    ContentElement best;
    // Starting below zero lets a zone without bays be chosen when there is nothing better. The
    // strict comparison keeps the first of equals: with 40, 55 and 55 bays, the second zone wins.
    qsizetype most = -1;
    for (const QVariant &v : DataManager::instance()->parkList()) {
        const ContentElement zone = ContentElement::fromVariant(v);
        if (const qsizetype n = zone.children(QStringLiteral("posto")).size(); n > most) {
            most = n;
            best = zone;
        }
    }
    return best;
}

// Searches the zone that the first choice selects, so the bay belongs to the zone on screen. The
// result is an empty element when no bay there has letters.
ContentElement bayWithLetters()
{
    for (const QVariant &v : largestZone().children(QStringLiteral("posto"))) {
        const ContentElement bay = ContentElement::fromVariant(v);
        if (!bay.child(QStringLiteral("park")).children(QStringLiteral("sel")).isEmpty())
            return bay;
    }
    return {};
}

QVariant firstLetter()
{
    const QVariantList letters = bayWithLetters().child(QStringLiteral("park")).children(QStringLiteral("sel"));
    return letters.isEmpty() ? QVariant() : letters.first();
}

} // namespace

QList<ScreenTour::Step> ParkingTour::stepsTo(const QString &screenId)
{
    const QStringList order = {ScreenId::PARKING1, ScreenId::PARKING2, ScreenId::PARKING3, ScreenId::PARKING};
    // The position is also the number of choices to make: PARKING1 gives 0, the menu step alone,
    // and PARKING3 gives 2, a zone and a bay. The choices below must keep this order.
    const qsizetype depth = order.indexOf(screenId);
    if (depth < 0)
        return {};
    QList<Step> steps = {{ScreenId::MENU, Event::LIST_SELECTED, QVariantMap{{QStringLiteral("id"), MenuEntry::PARKING}}}};
    const QList<Step> choices = {
        {ScreenId::PARKING1, Event::COLOR_SELECTED, {}, false, [] { return QVariant::fromValue(largestZone()); }},
        {ScreenId::PARKING2, Event::NUMBER_SELECTED, {}, false, [] { return QVariant::fromValue(bayWithLetters()); }},
        {ScreenId::PARKING3, Event::LETTER_SELECTED, {}, false, firstLetter},
    };
    steps << choices.mid(0, depth);
    return steps;
}
