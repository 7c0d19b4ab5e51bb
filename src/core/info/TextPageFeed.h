#pragma once

#include "content/ContentFeed.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// The feed of one of the text pages ("info", "contacts" or "directions"), its text items as blocks
// ready to draw: {html, color, size}, where size is the design size before the page's text scale.
class TextPageFeed : public ContentFeed
{
    Q_OBJECT
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY loaded)
public:
    using ContentFeed::ContentFeed;

    [[nodiscard]] QVariantList blocks() const { return blocksOf(results()); }

    // The blocks of a feed's text items.
    [[nodiscard]] static QVariantList blocksOf(const QVariantList &items);
};
