#include "directory/DirectoryFeed.h"

#include "content/DataManager.h"

DirectoryFeed::DirectoryFeed(QObject *parent)
    : QObject(parent)
{
    DataManager *data = DataManager::instance();
    for (const DataManager::FeedKind &feed : DataManager::feeds()) {
        connect(data, feed.event, this, [this, &feed] {
            if (m_kind != feed.name)
                return;
            setStatus(false, false);
            emit loaded();
        });
    }
    connect(data, &DataManager::unavailable, this, [this](const QString &feed) {
        // The combined directory did not come: no lookup waiting for it will be answered.
        if (feed == DataManager::feeds().at(qsizetype(DataManager::Feed::All)).name)
            m_lookups = 0;
        // Only a screen that is waiting is told: one that has its rows keeps them.
        if (feed == m_kind && m_busy)
            setStatus(false, true);
    });
    connect(data, &DataManager::shopFound, this, [this, data] {
        // Every answer to one of our lookups, in order: the last lookup's answer comes last.
        if (m_lookups == 0)
            return;
        --m_lookups;
        if (m_lookups == 0)
            setStatus(false, false);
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

void DirectoryFeed::setStatus(bool busy, bool unavailable)
{
    if (busy == m_busy && unavailable == m_unavailable)
        return;
    m_busy = busy;
    m_unavailable = unavailable;
    emit statusChanged();
}

void DirectoryFeed::request()
{
    setStatus(true, false);
    if (const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind))
        DataManager::instance()->request(feed->feed);
    else
        qWarning("DirectoryFeed: no feed of kind %s", qPrintable(m_kind));
}

void DirectoryFeed::findShop(const QString &code)
{
    // Counted before the call: the answer may come before findShop returns.
    ++m_lookups;
    setStatus(true, false);
    DataManager::instance()->findShop(code);
}
