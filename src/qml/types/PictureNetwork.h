#pragma once

#include "content/PictureAccess.h"

#include <QQmlNetworkAccessManagerFactory>

#include <atomic>

class QQmlEngine;

// The network behind the pictures that QML loads from the content server: a PictureAccess for each
// of the engine's loading threads (its deadline, size caps, allowed hosts and disk cache).
class PictureNetwork : public QQmlNetworkAccessManagerFactory
{
public:
    // Gives the engine's picture loads their rules and the disk cache in cacheFolder (none when
    // empty); caps every picture's decoded size. Call before the engine loads anything.
    static void install(QQmlEngine *engine, const QString &cacheFolder = QString(),
                        int timeoutMs = PictureAccess::DEADLINE_MS);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    std::atomic<int> m_timeoutMs{PictureAccess::DEADLINE_MS};
};
