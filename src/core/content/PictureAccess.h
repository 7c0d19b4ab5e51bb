#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

// The network behind the pictures the screens load from the web. Every picture request ends
// within its own deadline (from the request to its last byte), is refused at once when its headers
// announce more bytes than a picture may have and aborted when more arrive, and goes only to an
// allowed host: the content origin's, or one the picture-hosts setting names (a CDN); a redirect
// must stay among them. Pictures are kept in a disk cache, bounded, so that a picture seen online
// shows offline; a cache that cannot be written or read only means the picture comes from the
// network. One instance per thread that loads pictures.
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
    // Whether a picture may be loaded from that address: a web address on an allowed host.
    [[nodiscard]] static bool isAllowed(const QUrl &url);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    int m_deadlineMs;
};
