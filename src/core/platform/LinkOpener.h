#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The one way the app opens a link outside itself. Web pages, phone numbers and mail addresses
// (http, https, tel, mailto) go to the system's handler; any other scheme, a relative address or a
// local file is refused with a debug line. Every caller (server HTML, buttons, the start-up link)
// goes through open(). On a kiosk nothing leaves the app: an allowed link is handed to
// shownAsCode() instead, for the screen to show as a QR code the visitor scans with a phone.
class LinkOpener : public QObject, public Singleton<LinkOpener>
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QUrl &)>;

    // http and https with a host, tel and mailto with a target.
    [[nodiscard]] static bool isAllowed(const QUrl &url);
    // Opens the link when it is allowed; false when it was refused.
    bool open(const QUrl &url);
    Q_INVOKABLE bool open(const QString &link);

    // Where allowed links go instead of the system's handler (tests); an empty handler restores it.
    void setHandler(Handler handler);

    // Kiosk use: allowed links are shown as codes, never opened.
    void setKiosk(bool kiosk) { m_kiosk = kiosk; }
    [[nodiscard]] bool isKiosk() const { return m_kiosk; }

signals:
    // A link a kiosk shows instead of opening it (always one that isAllowed()).
    void shownAsCode(const QString &link);

private:
    friend class Singleton<LinkOpener>;
    LinkOpener() = default;
    Handler m_handler;
    bool m_kiosk = false;
};
