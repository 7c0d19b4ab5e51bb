/*
 * Checks a link's scheme and target, then hands it to one receiver: the kiosk signal, else the set
 * handler, else the desktop service. Text links are trimmed and parsed strictly before taking the
 * same path, so isAllowed() decides for both overloads.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinks, "vendolo.links", QtWarningMsg)

bool LinkOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto"))
        return !url.path().trimmed().isEmpty() && url.host().isEmpty();
    return false;
}

bool LinkOpener::open(const QUrl &url)
{
    if (!isAllowed(url)) {
        qCDebug(lcLinks) << "link not opened" << url.toString();
        return false;
    }
    if (m_kiosk)
        emit shownAsCode(url.toString(QUrl::FullyEncoded));
    else if (m_handler)
        m_handler(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

bool LinkOpener::open(const QString &link)
{
    return open(QUrl(link.trimmed(), QUrl::StrictMode));
}

void LinkOpener::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}
