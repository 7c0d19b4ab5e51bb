#pragma once

#include "app/Network.h"

#include <QQmlNetworkAccessManagerFactory>

#include <atomic>

class QQmlEngine;

// The network behind the pictures that QML loads from the content server. As with the app's own
// requests, a transfer that has not finished in time fails: a picture from a server that stops
// answering ends as missing instead of loading (and spinning) for ever.
class PictureNetwork : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr int TRANSFER_TIMEOUT_MS = Network::TRANSFER_TIMEOUT_MS;

    // Gives the engine's picture loads this time-out; call before the engine loads anything.
    static void install(QQmlEngine *engine, int timeoutMs = TRANSFER_TIMEOUT_MS);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    std::atomic<int> m_timeoutMs{TRANSFER_TIMEOUT_MS};
};
