/*
 * Finds a screen id in a fixed table of text pages and returns its description by value.
 */
#include "info/TextPage.h"

#include "foundation/ScreenIds.h"

TextPage TextPage::of(const QString &screenId)
{
    struct Row
    {
        // Held by reference, so the ScreenId strings must live as long as this static table.
        const QString &id;
        const char *feed;
        const char *icon;
        bool socialButton;
        bool mapPicture;
        bool scrollsToTop;
    };
    static const Row rows[] = {
        {ScreenId::INFO, "info", "info_small", true, false, true},
        {ScreenId::DIRECTIONS, "directions", "directions_small", false, true, false},
        {ScreenId::CONTACTS, "contacts", "contacts_small", true, true, false},
    };
    for (const Row &r : rows) {
        if (screenId == r.id)
            return {true, screenId, QLatin1String(r.feed), QLatin1String(r.icon), r.socialButton, r.mapPicture,
                    r.scrollsToTop};
    }
    // The default page has known false, which marks an unknown id.
    return {};
}
