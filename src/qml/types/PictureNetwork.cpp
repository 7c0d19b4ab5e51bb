/*
 * Supplies a QML engine with PictureAccess network managers and keeps their shared online state in
 * step with the session.
 */
#include "PictureNetwork.h"

#include "session/SessionManager.h"

#include <QImageReader>
#include <QQmlEngine>

void PictureNetwork::install(QQmlEngine *engine, const QString &cacheFolder, int timeoutMs)
{
    // The engine does not own its factory; this one lives as long as the process.
    static PictureNetwork factory;
    factory.m_timeoutMs = timeoutMs;
    PictureAccess::setCacheFolder(cacheFolder);
    QImageReader::setAllocationLimit(PictureAccess::MAX_DECODED_MIB);
    SessionManager *session = SessionManager::instance();
    PictureAccess::setOnline(session->hasConnection());
    // With the engine as context, the connection ends when the engine is destroyed.
    QObject::connect(session, &SessionManager::hasConnectionChanged, engine,
                     [session] { PictureAccess::setOnline(session->hasConnection()); });
    engine->setNetworkAccessManagerFactory(&factory);
}

// The engine may call this from several threads, hence the atomic timeout.
QNetworkAccessManager *PictureNetwork::create(QObject *parent)
{
    return new PictureAccess(parent, m_timeoutMs);
}
