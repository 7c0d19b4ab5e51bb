#include "directory/DirectoryFeed.h"

#include "content/DataManager.h"

DirectoryFeed::DirectoryFeed(QObject *parent)
    : QObject(parent)
{
    DataManager *data = DataManager::instance();
    for (const DataManager::FeedKind &feed : DataManager::feeds()) {
        connect(data, feed.event, this, [this, &feed] {
            if (m_kind == feed.name)
                emit loaded();
        });
    }
    connect(data, &DataManager::shopFound, this, [this, data] {
        // Every answer to one of our lookups, in order: the last lookup's answer comes last.
        if (m_lookups == 0)
            return;
        --m_lookups;
        const QDomElement found = data->currentShop();
        emit shopFound(found.isNull() ? QVariant() : QVariant::fromValue(ContentElement(found)));
    });
}

void DirectoryFeed::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

QVariantList DirectoryFeed::records() const
{
    const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind);
    return feed ? DataManager::instance()->results(feed->feed) : QVariantList();
}

void DirectoryFeed::request()
{
    if (const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind))
        DataManager::instance()->request(feed->feed);
    else
        qWarning("DirectoryFeed: no feed of kind %s", qPrintable(m_kind));
}

void DirectoryFeed::findShop(const QString &code)
{
    // Counted before the call: the answer may come before findShop returns.
    ++m_lookups;
    DataManager::instance()->findShop(code);
}
