#include "content/StartupLink.h"

#include "content/DocumentFeed.h"

#include <QDesktopServices>

StartupLink::StartupLink()
    : m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
}

bool StartupLink::claim()
{
    if (m_claimed)
        return false;
    m_claimed = true;
    return true;
}

void StartupLink::open(const QString &link) const
{
    // The link comes from the server: it may open a web page, never another scheme or a local file.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (link.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (!link.isEmpty())
            qCDebug(lcData) << "start-up link not opened" << link;
        return;
    }
    m_opener(url);
}
