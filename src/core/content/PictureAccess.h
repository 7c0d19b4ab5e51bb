#pragma once

#include <QNetworkAccessManager>
#include <QSize>
#include <QString>
#include <QUrl>

// The network behind the pictures the screens load from the web. Every picture request ends
// within its own deadline (from the request to its last byte), is refused at once when its headers
// announce more bytes than a picture may have and aborted when more arrive, and goes only to an
// allowed host: the content origin's, or one the picture-hosts setting names (a CDN); a redirect
// must stay among them. Pictures are kept in a disk cache, bounded, so that a picture seen online
// shows offline; a cache that cannot be written or read only means the picture comes from the
// network. A request for a picture's 2× or 3× copy ("name@2x.jpg") that the host does not answer
// with the copy (a 404, any failure) is answered with the picture itself ("name.jpg"), so a view
// never misses a picture for want of its copy; that host is then asked for no copy again this
// session. One instance per thread that loads pictures.
class PictureAccess : public QNetworkAccessManager
{
    Q_OBJECT
public:
    // From the request to the last byte of a picture.
    static constexpr int DEADLINE_MS = 30000;
    // The largest picture file taken (a full-screen photograph is a few hundred KiB).
    static constexpr qint64 MAX_BYTES = 8 * 1024 * 1024;
    // The largest decoded picture, in MiB (a 4096 × 4096 picture with alpha).
    static constexpr int MAX_DECODED_MIB = 64;
    // The disk cache's bound.
    static constexpr qint64 CACHE_BYTES = 50 * 1024 * 1024;

    explicit PictureAccess(QObject *parent = nullptr, int deadlineMs = DEADLINE_MS);

    // The folder of the disk cache, for every instance made after this call; empty: no cache.
    // Set by the composition root from the platform's cache location.
    static void setCacheFolder(const QString &folder);
    [[nodiscard]] static QString cacheFolder();
    // Whether the loads are made online (from the network, the cache revalidated as its headers
    // say) or offline (from the cache only). Follows the session; any thread may read it.
    static void setOnline(bool online);
    // Whether the picture at that address is in the disk cache.
    [[nodiscard]] static bool isCached(const QUrl &url);
    // The size of the picture at that address as the disk cache holds it (read from its header),
    // or an empty size when it is not there.
    [[nodiscard]] static QSize cachedSize(const QUrl &url);
    // Whether a host lacks copies of its pictures (one was asked for and not had), this session.
    [[nodiscard]] static bool lacksCopies(const QUrl &url);
    static void noteCopiesMissing(const QUrl &url);
    // Forgets the hosts that lacked copies (tests).
    static void forgetMissingCopies();
    // The picture itself for the address of its copy ("a/name@2x.jpg" -> "a/name.jpg"), or an
    // empty URL when the address names no copy.
    [[nodiscard]] static QUrl originalOf(const QUrl &copy);
    // Whether a picture may be loaded from that address: a web address on an allowed host.
    [[nodiscard]] static bool isAllowed(const QUrl &url);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    friend class CopyReply;
    // The guarded request for a picture, made as it is asked.
    QNetworkReply *guardedRequest(const QNetworkRequest &request);
    QNetworkReply *guardedRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData);
    int m_deadlineMs;
};
