/*
 * Turns the items of a text feed into maps of HTML, colour and design size, read through
 * InfoRules, for the view to draw.
 */
#include "info/TextPageFeed.h"

#include "content/ContentElement.h"
#include "info/InfoRules.h"

#include <QVariantMap>

// Gives one block per item, in order; one whose attributes cannot be read is kept, black at size
// 28.
QVariantList TextPageFeed::blocksOf(const QVariantList &items)
{
    QVariantList blocks;
    for (const QVariant &value : items) {
        const ContentElement item = ContentElement::fromVariant(value);
        blocks.append(QVariantMap{
            {QStringLiteral("html"), InfoRules::pageHtml(item.ownText())},
            {QStringLiteral("color"), InfoRules::textColor(item.attribute(QStringLiteral("color")))},
            {QStringLiteral("size"), InfoRules::designSize(item.attribute(QStringLiteral("size")))},
        });
    }
    return blocks;
}
