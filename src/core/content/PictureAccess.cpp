#include "content/PictureAccess.h"

#include "foundation/Network.h"
#include "foundation/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkDiskCache>
#include <QNetworkReply>

#include <atomic>

namespace {

QMutex folderLock;
QString folder; // guarded by folderLock
std::atomic<bool> online{true};

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

PictureAccess::PictureAccess(QObject *parent, int deadlineMs)
    : QNetworkAccessManager(parent)
    , m_deadlineMs(deadlineMs)
{
    setTransferTimeout(deadlineMs);
    // A folder that cannot be made (a file in its place, a read-only parent) means no cache.
    if (const QString where = cacheFolder(); !where.isEmpty() && QDir().mkpath(where)
        && QFileInfo(where).isWritable()) {
        auto *cache = new QNetworkDiskCache(this);
        cache->setCacheDirectory(where);
        cache->setMaximumCacheSize(CACHE_BYTES);
        setCache(cache);
    }
}

void PictureAccess::setCacheFolder(const QString &where)
{
    QMutexLocker lock(&folderLock);
    folder = where;
}

QString PictureAccess::cacheFolder()
{
    QMutexLocker lock(&folderLock);
    return folder;
}

void PictureAccess::setOnline(bool value)
{
    online = value;
}

bool PictureAccess::isCached(const QUrl &url)
{
    const QString where = cacheFolder();
    if (where.isEmpty() || !url.isValid())
        return false;
    QNetworkDiskCache cache;
    cache.setCacheDirectory(where);
    return cache.metaData(url).isValid();
}

bool PictureAccess::isAllowed(const QUrl &url)
{
    if (!isWeb(url) || url.host().isEmpty())
        return false;
    const QString host = url.host().toLower();
    return host == QUrl(Settings::origin()).host().toLower() || Settings::pictureHostList().contains(host);
}

QNetworkReply *PictureAccess::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    if (!isWeb(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QNetworkRequest guarded(request);
    if (op != GetOperation || !isAllowed(request.url())) {
        // An address no rule allows ends as an unknown protocol: the picture stays missing.
        QUrl refused(request.url());
        refused.setScheme(QStringLiteral("refused"));
        guarded.setUrl(refused);
        return QNetworkAccessManager::createRequest(op, guarded, outgoingData);
    }
    guarded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    guarded.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         online ? QNetworkRequest::PreferNetwork : QNetworkRequest::AlwaysCache);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, guarded, outgoingData);
    Network::guard(reply, m_deadlineMs, MAX_BYTES, [](const QUrl &target) { return isAllowed(target); });
    return reply;
}
