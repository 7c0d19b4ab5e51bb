#pragma once

#include "foundation/Singleton.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSession)

class ConnectivityMonitor;
class Translations;

// The session's language and whether the content server can be reached, shared by every part of
// the app. The language chosen on the language screen is kept in the persistent store "settings";
// the app's translated texts follow the session language (installed before languageChanged).
class SessionManager : public QObject, public Singleton<SessionManager>
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setSessionLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool hasConnection READ hasConnection NOTIFY hasConnectionChanged)
public:
    static inline const QString STORE = QStringLiteral("settings");
    static inline const QString KEY_LANGUAGE = QStringLiteral("language");
    static constexpr int POLL_INTERVAL = 5000;

    [[nodiscard]] QString language() const { return m_language; }
    // Direct assignment (the header toggle): this run only, nothing is stored.
    void setSessionLanguage(const QString &language);
    [[nodiscard]] bool hasConnection() const { return m_hasConnection; }
    [[nodiscard]] bool isItalian() const { return m_language == QLatin1String("ita"); }

    // The folder of the "settings" store, handed in by the composition root; until then (tests) the
    // configured one.
    void setStoreFolder(const QString &folder) { m_storeFolder = folder; }
    [[nodiscard]] QString storeFolder() const;

    // Sets the language and stores it for the next start; false when it could not be stored, and it
    // is then kept for this run (getLanguage() gives it until the app ends).
    Q_INVOKABLE bool setLanguage(const QString &language);
    // The stored language (or the one kept for this run when it could not be stored), which also
    // becomes the session language; a null string when none.
    Q_INVOKABLE QString getLanguage();
    Q_INVOKABLE void checkInternetConnection();

    [[nodiscard]] ConnectivityMonitor *monitor() const { return m_monitor; }
    // The monitor's report handler: "Service.available" or any other code.
    void reportStatus(const QString &code);

signals:
    void languageChanged();
    void hasConnectionChanged();

private:
    friend class Singleton<SessionManager>;
    SessionManager();

    QString m_storeFolder;
    QString m_language = QStringLiteral("ita");
    QString m_unstoredLanguage;
    Translations *m_translations = nullptr;
    bool m_hasConnection = false;
    ConnectivityMonitor *m_monitor = nullptr;
};
