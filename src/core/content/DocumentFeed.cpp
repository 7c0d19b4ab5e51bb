#include "content/DocumentFeed.h"

#include "app/Network.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "content/ContentReader.h"
#include "session/SessionManager.h"
#include "storage/FileManager.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcData, "vendolo.data", QtWarningMsg)

namespace {

QString xmlPath(const QString &folder, const QString &file)
{
    return Paths::LOCAL_XML + folder + QLatin1Char('/') + file;
}

} // namespace

DocumentFeed::Request DocumentFeed::request(const DocumentKind &kind)
{
    const SessionManager *session = SessionManager::instance();
    Request r;
    r.folder = Paths::languageFolder(session->language());
    const bool online = session->hasConnection();
    switch (kind.source) {
    case DocumentKind::Source::Server:
        r.url = Settings::serverUrl(kind.path);
        break;
    case DocumentKind::Source::Packaged:
        r.url = QUrl::fromLocalFile(Settings::packagedPath(kind.path));
        break;
    case DocumentKind::Source::StoredLanguage:
        if (!online && FileManager::instance()->exists(xmlPath(r.folder, kind.copyFile))) {
            r.url = QUrl::fromLocalFile(Settings::storagePath(xmlPath(r.folder, kind.copyFile)));
            break;
        }
        [[fallthrough]];
    case DocumentKind::Source::Language:
        r.url = online ? Settings::serverUrl(Paths::SERVER_XML + r.folder + QLatin1Char('/') + kind.path)
                       : QUrl::fromLocalFile(Settings::packagedPath(xmlPath(r.folder, kind.path)));
        break;
    }
    return r;
}

void DocumentFeed::load(const QList<DocumentKind> &documents, Handler handler)
{
    if (!documents.isEmpty())
        loadFrom(documents, 0, {}, handler);
}

void DocumentFeed::loadFrom(const QList<DocumentKind> &documents, qsizetype index,
                            const QList<QDomElement> &selected, const Handler &handler)
{
    const DocumentKind &kind = documents.at(index);
    const Request r = request(kind);
    fetch(r.url, kind.root, [this, documents, index, selected, handler, folder = r.folder](const ContentDocument &document,
                                                                               const QByteArray &bytes) {
        const DocumentKind &kind = documents.at(index);
        const QList<QDomElement> joined = selected + ContentReader::children(document.root(), kind.element);
        if (index + 1 < documents.size()) {
            // The earlier documents are kept only in the joined selection: nobody sees part of it.
            store(kind, folder, document, bytes);
            loadFrom(documents, index + 1, joined, handler);
            return;
        }
        handler(joined);
        store(kind, folder, document, bytes);
    });
}

void DocumentFeed::rebasePackaged(const QUrl &url, QByteArray &bytes)
{
    // The packaged copies name their pictures under the origin they were written against. Under
    // another configured origin (a staging or development server) they are read as that server's
    // documents, so that their pictures load from it online and map to their local copies offline.
    const QString packagedOrigin = Settings::packagedOrigin();
    const QString origin = Settings::origin();
    if (!url.isLocalFile() || origin.isEmpty() || packagedOrigin.isEmpty() || origin == packagedOrigin)
        return;
    const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
    const QString packaged = QFileInfo(Settings::packagedDir()).absoluteFilePath() + QLatin1Char('/');
    if (path.startsWith(packaged))
        bytes.replace(packagedOrigin.toLatin1(), origin.toLatin1());
}

void DocumentFeed::fetch(const QUrl &url, const QString &root, DocumentHandler handler)
{
    QNetworkRequest networkRequest(url);
    networkRequest.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = Network::manager()->get(networkRequest);
    // A body larger than any document we accept is cut off rather than buffered.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > ContentReader::MAX_BYTES || total > ContentReader::MAX_BYTES)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Each reply finishes once; its handler is this request's own and dies with the reply.
    connect(reply, &QNetworkReply::finished, this, [reply, url, root, handler = std::move(handler)] {
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcData) << "load failed" << url.toString() << reply->errorString();
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            qCDebug(lcData) << "load failed" << url.toString() << "status" << status.toInt();
            return;
        }
        if (!reply->isOpen()) { // a local file cut off for its size
            qCDebug(lcData) << "load failed" << url.toString() << "aborted";
            return;
        }
        QByteArray bytes = reply->readAll();
        rebasePackaged(url, bytes);
        QString error;
        const std::optional<ContentDocument> document = ContentReader::parse(bytes, &error, root);
        if (!document) {
            qCDebug(lcData) << "load failed" << url.toString() << error;
            return;
        }
        handler(*document, bytes);
    });
}

void DocumentFeed::store(const DocumentKind &kind, const QString &folder, const ContentDocument &document,
                         const QByteArray &bytes)
{
    switch (kind.copy) {
    case DocumentKind::Copy::None:
        return;
    case DocumentKind::Copy::WhileOnline:
        if (!SessionManager::instance()->hasConnection())
            return;
        break;
    case DocumentKind::Copy::Always:
        break;
    }
    FileManager::instance()->saveXML(xmlPath(folder, kind.copyFile), ContentReader::decode(bytes, document.encoding));
}
