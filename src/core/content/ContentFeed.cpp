/*
 * Follows one DataManager feed by name and turns its signals into a busy and an unavailable flag.
 * The kind must be set before request(), which raises busy; the feed's completion clears both
 * flags, and a failure while busy swaps busy for unavailable.
 */
#include "content/ContentFeed.h"

#include "content/DataManager.h"

ContentFeed::ContentFeed(QObject *parent)
    : QObject(parent)
{
    connect(DataManager::instance(), &DataManager::unavailable, this, [this](const QString &feed) {
        // Only a screen that is waiting is told: one that shows the feed's content keeps it.
        if (feed == m_kind && m_busy)
            setStatus(false, true);
    });
}

void ContentFeed::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    // Only its own feed's completions reach it.
    disconnect(m_loadedConnection);
    if (const DataManager::FeedKind *feed = DataManager::feedNamed(kind)) {
        m_loadedConnection = connect(DataManager::instance(), feed->event, this, [this] {
            setStatus(false, false);
            emit loaded();
        });
    }
    emit kindChanged();
}

QVariantList ContentFeed::results() const
{
    const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind);
    return feed ? DataManager::instance()->results(feed->feed) : QVariantList();
}

void ContentFeed::setStatus(bool busy, bool unavailable)
{
    // With both flags already clear, a completion asked for elsewhere stops here: loaded() is
    // still emitted, statusChanged() is not.
    if (busy == m_busy && unavailable == m_unavailable)
        return;
    m_busy = busy;
    m_unavailable = unavailable;
    emit statusChanged();
}

void ContentFeed::request()
{
    // Busy goes up first: a failure reported during the call below would otherwise be ignored by
    // the constructor's handler.
    setStatus(true, false);
    if (const DataManager::FeedKind *feed = DataManager::feedNamed(m_kind))
        DataManager::instance()->request(feed->feed);
    else
        qWarning("ContentFeed: no feed of kind %s", qPrintable(m_kind));
}
