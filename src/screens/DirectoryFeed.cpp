/*
 * Keeps the feed's kind and announces real changes of it; in a build without
 * managers/DataManager.h the feed has no records and requests do nothing.
 */
#include "DirectoryFeed.h"

#if __has_include("managers/DataManager.h")
#include "managers/DataManager.h"
#define VENDOLO_HAS_FEEDS 1
#endif

DirectoryFeed::DirectoryFeed(QObject *parent)
    : QObject(parent)
{
}

void DirectoryFeed::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

#ifndef VENDOLO_HAS_FEEDS
QVariantList DirectoryFeed::records() const
{
    return {};
}
void DirectoryFeed::request() {}
void DirectoryFeed::findShop(const QString &) {}
#endif
