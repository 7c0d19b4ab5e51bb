#include "directory/DirectoryFeed.h"

#include "content/DataManager.h"

namespace {
const QString SHOPS = QStringLiteral("shops");
const QString RESTAURANTS = QStringLiteral("restaurants");
const QString SEARCH_SHOPS = QStringLiteral("searchShops");
const QString SEARCH_RESTAURANTS = QStringLiteral("searchRestaurants");
const QString ALL = QStringLiteral("all");
} // namespace

DirectoryFeed::DirectoryFeed(QObject *parent)
    : QObject(parent)
{
    DataManager *data = DataManager::instance();
    const auto relay = [this](const QString &kind) {
        return [this, kind] {
            if (m_kind == kind)
                emit loaded();
        };
    };
    connect(data, &DataManager::shopsLoaded, this, relay(SHOPS));
    connect(data, &DataManager::restaurantsLoaded, this, relay(RESTAURANTS));
    connect(data, &DataManager::searchShopsLoaded, this, relay(SEARCH_SHOPS));
    connect(data, &DataManager::searchRestaurantsLoaded, this, relay(SEARCH_RESTAURANTS));
    connect(data, &DataManager::allLoaded, this, relay(ALL));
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
    const DataManager *data = DataManager::instance();
    if (m_kind == SHOPS)
        return data->shopsList();
    if (m_kind == RESTAURANTS)
        return data->restaurantsList();
    if (m_kind == SEARCH_SHOPS)
        return data->shopsSearch();
    if (m_kind == SEARCH_RESTAURANTS)
        return data->restaurantsSearch();
    if (m_kind == ALL)
        return data->allList();
    return {};
}

void DirectoryFeed::request()
{
    DataManager *data = DataManager::instance();
    if (m_kind == SHOPS)
        data->getShops();
    else if (m_kind == RESTAURANTS)
        data->getRestaurants();
    else if (m_kind == SEARCH_SHOPS)
        data->getSearchShops();
    else if (m_kind == SEARCH_RESTAURANTS)
        data->getSearchRestaurants();
    else if (m_kind == ALL)
        data->getAll();
    else
        qWarning("DirectoryFeed: no feed of kind %s", qPrintable(m_kind));
}

void DirectoryFeed::findShop(const QString &code)
{
    // Counted before the call: the answer may come before findShop returns.
    ++m_lookups;
    DataManager::instance()->findShop(code);
}
