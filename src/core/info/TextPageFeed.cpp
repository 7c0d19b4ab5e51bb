#include "info/TextPageFeed.h"

#include "content/DataManager.h"
#include "info/InfoRules.h"

#include <QVariantMap>

TextPageFeed::TextPageFeed(QObject *parent)
    : QObject(parent)
{
    DataManager *data = DataManager::instance();
    for (const DataManager::FeedKind &feed : DataManager::feeds()) {
        connect(data, feed.event, this, [this, &feed] {
            if (m_kind != feed.name)
                return;
            m_blocks = blocksOf(m_kind);
            setState(false, false);
            emit loaded();
        });
    }
    connect(data, &DataManager::unavailable, this, [this](const QString &feed) {
        // Only a page that is waiting is told: one that shows its texts keeps them.
        if (feed == m_kind && m_busy)
            setState(false, true);
    });
}

void TextPageFeed::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void TextPageFeed::request()
{
    const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind);
    if (!feed) {
        qWarning("TextPageFeed: no feed of kind %s", qPrintable(m_kind));
        return;
    }
    setState(true, false);
    DataManager::instance()->request(feed->feed);
}

QVariantList TextPageFeed::blocksOf(const QString &kind)
{
    const DataManager::FeedKind *feed = DataManager::feedNamed(kind);
    if (!feed)
        return {};
    QVariantList blocks;
    for (const QVariant &value : DataManager::instance()->results(feed->feed)) {
        const ContentElement item = ContentElement::fromVariant(value);
        blocks.append(QVariantMap{
            {QStringLiteral("html"), InfoRules::pageHtml(item.ownText())},
            {QStringLiteral("color"), InfoRules::textColor(item.attribute(QStringLiteral("color")))},
            {QStringLiteral("size"), InfoRules::designSize(item.attribute(QStringLiteral("size")))},
        });
    }
    return blocks;
}

void TextPageFeed::setState(bool busy, bool unavailable)
{
    if (m_busy == busy && m_unavailable == unavailable)
        return;
    m_busy = busy;
    m_unavailable = unavailable;
    emit stateChanged();
}
