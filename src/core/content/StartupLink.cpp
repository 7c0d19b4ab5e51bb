#include "content/StartupLink.h"

#include "content/DocumentFeed.h"
#include "platform/LinkOpener.h"

StartupLink::StartupLink()
    : m_opener([](const QUrl &url) { LinkOpener::instance()->open(url); })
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
    // The link comes from the server: the link opener decides what may be opened at all, and of
    // that the start-up link opens only a web page (a call or a mail is not started unasked).
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!LinkOpener::isAllowed(url) || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (!link.isEmpty())
            qCDebug(lcData) << "start-up link not opened" << link;
        return;
    }
    m_opener(url);
}
