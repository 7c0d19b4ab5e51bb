/*
 * Holds the session language and the last known server state, and signals only when one of them
 * changes. A language change goes through setSessionLanguage(), which switches the translator
 * first and then tells listeners. Connection reports come from a monitor created on the first
 * check and end in reportStatus().
 */
#include "session/SessionManager.h"

#include "session/ConnectivityMonitor.h"
#include "session/Translations.h"
#include "storage/KeyValueStore.h"
#include "foundation/Settings.h"

#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcSession, "vendolo.session", QtWarningMsg)

SessionManager::SessionManager()
    : m_translations(new Translations(this))
{
    // The initial "ita" must be applied here, since setSessionLanguage("ita") would return early
    // as unchanged.
    m_translations->apply(m_language);
}

QString SessionManager::storeFolder() const
{
    return m_storeFolder.isEmpty() ? Settings::folders().config : m_storeFolder;
}

void SessionManager::setSessionLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    // Has to precede the signal: MenuItemsModel reads its labels again as soon as it hears it.
    m_translations->apply(m_language);
    emit languageChanged();
}

bool SessionManager::setLanguage(const QString &language)
{
    setSessionLanguage(language);
    if (KeyValueStore(storeFolder(), STORE).setValue(KEY_LANGUAGE, language)) {
        m_unstoredLanguage.clear();
        return true;
    }
    // Kept for this run: the app goes on in it and does not ask again.
    m_unstoredLanguage = language;
    return false;
}

QString SessionManager::getLanguage()
{
    QString stored = KeyValueStore(storeFolder(), STORE).value(KEY_LANGUAGE).toString();
    if (stored.isEmpty())
        stored = m_unstoredLanguage;
    // With no preference the session language stays as it was.
    if (stored.isEmpty())
        return QString();
    setSessionLanguage(stored);
    qCDebug(lcSession) << "language preference stored start app";
    return stored;
}

void SessionManager::checkInternetConnection()
{
    // Later calls reuse the monitor, so reportStatus() is connected once.
    if (!m_monitor) {
        // The root of the origin: scheme and host, no path.
        QNetworkRequest request(Settings::serverUrl(QStringLiteral("/")));
        m_monitor = new ConnectivityMonitor(request, this);
        connect(m_monitor, &ConnectivityMonitor::status, this, &SessionManager::reportStatus);
    }
    m_monitor->setPollInterval(POLL_INTERVAL);
    m_monitor->start();
}

void SessionManager::reportStatus(const QString &code)
{
    const bool available = code == ConnectivityMonitor::AVAILABLE;
    qCDebug(lcSession) << (available ? "connection ok" : "connection ko");
    // The state starts as false, so a first failed check emits nothing.
    if (m_hasConnection == available)
        return;
    m_hasConnection = available;
    emit hasConnectionChanged();
}
