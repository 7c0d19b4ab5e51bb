#include "directory/DirectoryFeed.h"

#include "content/DataManager.h"

DirectoryFeed::DirectoryFeed(QObject *parent)
    : ContentFeed(parent)
{
    DataManager *data = DataManager::instance();
    connect(data, &DataManager::unavailable, this, [this](const QString &feed) {
        // The combined directory did not come: no lookup waiting for it will be answered.
        if (feed == DataManager::feeds().at(qsizetype(DataManager::Feed::All)).name)
            m_lookups = 0;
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

void DirectoryFeed::findShop(const QString &code)
{
    // Counted before the call: the answer may come before findShop returns.
    ++m_lookups;
    setStatus(true, false);
    DataManager::instance()->findShop(code);
}
