#include "content/PictureAccess.h"

#include "foundation/Network.h"
#include "foundation/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <memory>

namespace {

QMutex folderLock;
QString folder; // guarded by folderLock
std::atomic<bool> online{true};
QMutex copiesLock;
QSet<QString> hostsWithoutCopies; // guarded by copiesLock

// "…/name@2x.jpg": the path of a copy, its picture's path before and after the mark.
const QRegularExpression COPY_PATH(QStringLiteral("^(.*[^/])@[23]x(\\.[^./]*)?$"));

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

// The answer to a request for a picture's copy: the copy when the host has it, else the picture
// itself, asked for once the copy's answer has failed; the view gets whichever came, whole, as the
// answer to the copy's address.
class CopyReply : public QNetworkReply
{
public:
    CopyReply(PictureAccess *access, const QNetworkRequest &request)
        : QNetworkReply(access)
        , m_access(access)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        follow(access->guardedRequest(request));
    }
    // The inner answers stay the manager's children (it deletes every reply it has made when it
    // goes), so they are not deleted here with the answer but after it.
    ~CopyReply() override
    {
        if (m_inner)
            m_inner->deleteLater();
    }

    void abort() override
    {
        if (m_inner)
            m_inner->abort();
    }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override
    {
        return m_data.size() - m_read + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_data.size() - m_read);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        memcpy(data, m_data.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    void follow(QNetworkReply *inner)
    {
        m_inner = inner;
        connect(inner, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(inner, &QNetworkReply::finished, this, [this, inner] { innerFinished(inner); });
    }

    void innerFinished(QNetworkReply *inner)
    {
        const bool copy = !m_askedOriginal;
        const int status = inner->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (copy && (inner->error() != QNetworkReply::NoError || status >= 300)
            && inner->error() != QNetworkReply::OperationCanceledError) {
            // No copy: the picture itself. A host that answered without it (a 404, any other status)
            // is asked for no copy again.
            if (status >= 300 && online)
                PictureAccess::noteCopiesMissing(url());
            m_askedOriginal = true;
            QNetworkRequest original(request());
            original.setUrl(PictureAccess::originalOf(url()));
            inner->deleteLater();
            follow(m_access->guardedRequest(original));
            return;
        }
        m_data = inner->readAll();
        for (const QNetworkReply::RawHeaderPair &header : inner->rawHeaderPairs())
            setRawHeader(header.first, header.second);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, inner->attribute(QNetworkRequest::HttpStatusCodeAttribute));
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, inner->attribute(QNetworkRequest::HttpReasonPhraseAttribute));
        // Opened before the error is set: opening clears the error text.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (inner->error() != QNetworkReply::NoError)
            setError(inner->error(), inner->errorString());
        setFinished(true);
        emit metaDataChanged();
        if (inner->error() != QNetworkReply::NoError)
            emit errorOccurred(inner->error());
        if (!m_data.isEmpty())
            emit readyRead();
        emit finished();
    }

    PictureAccess *m_access;
    QPointer<QNetworkReply> m_inner;
    bool m_askedOriginal = false;
    QByteArray m_data;
    qint64 m_read = 0;
};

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

QSize PictureAccess::cachedSize(const QUrl &url)
{
    const QString where = cacheFolder();
    if (where.isEmpty() || !url.isValid())
        return {};
    QNetworkDiskCache cache;
    cache.setCacheDirectory(where);
    const std::unique_ptr<QIODevice> data(cache.data(url));
    return data ? QImageReader(data.get()).size() : QSize();
}

bool PictureAccess::lacksCopies(const QUrl &url)
{
    QMutexLocker lock(&copiesLock);
    return hostsWithoutCopies.contains(url.host().toLower());
}

void PictureAccess::noteCopiesMissing(const QUrl &url)
{
    if (url.host().isEmpty())
        return;
    QMutexLocker lock(&copiesLock);
    hostsWithoutCopies.insert(url.host().toLower());
}

void PictureAccess::forgetMissingCopies()
{
    QMutexLocker lock(&copiesLock);
    hostsWithoutCopies.clear();
}

QUrl PictureAccess::originalOf(const QUrl &copy)
{
    const QRegularExpressionMatch match = COPY_PATH.match(copy.path(QUrl::FullyEncoded));
    if (!match.hasMatch())
        return {};
    QUrl original(copy);
    original.setPath(match.captured(1) + match.captured(2), QUrl::StrictMode);
    return original;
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
    if (op == GetOperation && isAllowed(request.url()) && !originalOf(request.url()).isEmpty())
        return new CopyReply(this, request);
    return guardedRequest(op, request, outgoingData);
}

QNetworkReply *PictureAccess::guardedRequest(const QNetworkRequest &request)
{
    return guardedRequest(GetOperation, request, nullptr);
}

QNetworkReply *PictureAccess::guardedRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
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
