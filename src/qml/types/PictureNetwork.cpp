#include "PictureNetwork.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>

void PictureNetwork::install(QQmlEngine *engine, int timeoutMs)
{
    // The engine does not own its factory; this one lives as long as the process.
    static PictureNetwork factory;
    factory.m_timeoutMs = timeoutMs;
    engine->setNetworkAccessManagerFactory(&factory);
}

QNetworkAccessManager *PictureNetwork::create(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    manager->setTransferTimeout(m_timeoutMs);
    return manager;
}
