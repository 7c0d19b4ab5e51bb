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

QList<DocumentFeed::Source> DocumentFeed::sources(const DocumentKind &kind)
{
    const SessionManager *session = SessionManager::instance();
    const QString folder = Paths::languageFolder(session->language());
    const bool online = session->hasConnection();
    const Source packaged{QUrl::fromLocalFile(Settings::packagedPath(xmlPath(folder, kind.path))), false};
    QList<Source> out;
    switch (kind.source) {
    case DocumentKind::Source::Server:
        return {{Settings::serverUrl(kind.path), true}};
    case DocumentKind::Source::Packaged:
        return {{QUrl::fromLocalFile(Settings::packagedPath(kind.path)), false}};
    case DocumentKind::Source::Language:
    case DocumentKind::Source::LanguagePackaged:
        if (online)
            out.append({Settings::serverUrl(Paths::SERVER_XML + folder + QLatin1Char('/') + kind.path), true});
        if (kind.source == DocumentKind::Source::Language && !kind.copyFile.isEmpty()
            && FileManager::instance()->exists(xmlPath(folder, kind.copyFile)))
            out.append({QUrl::fromLocalFile(FileManager::instance()->path(xmlPath(folder, kind.copyFile))), false});
        out.append(packaged);
        break;
    }
    return out;
}

void DocumentFeed::load(const QList<DocumentKind> &documents, Handler handler, Failure failure)
{
    if (!documents.isEmpty())
        loadFrom(documents, 0, {}, true, handler, failure);
}

void DocumentFeed::loadFrom(const QList<DocumentKind> &documents, qsizetype index,
                            const QList<QDomElement> &selected, bool fromServer, const Handler &handler,
                            const Failure &failure)
{
    const DocumentKind &kind = documents.at(index);
    const QString folder = Paths::languageFolder(SessionManager::instance()->language());
    const auto next = [this, documents, index, selected, fromServer, handler, failure,
                       folder](const ContentDocument &document, const QByteArray &bytes, bool server) {
        const DocumentKind &kind = documents.at(index);
        const QList<QDomElement> joined = selected + ContentReader::children(document.root(), kind.element);
        if (index + 1 < documents.size()) {
            // The earlier documents are kept only in the joined selection: nobody sees part of it.
            if (server)
                store(kind, folder, document, bytes);
            loadFrom(documents, index + 1, joined, fromServer && server, handler, failure);
            return;
        }
        handler(joined, fromServer && server);
        if (server)
            store(kind, folder, document, bytes);
    };
    attempt(sources(kind), 0, kind.root, next, failure);
}

void DocumentFeed::attempt(const QList<Source> &sources, qsizetype index, const QString &root,
                           const DocumentHandler &handler, const Failure &failure)
{
    const Source source = sources.at(index);
    fetch(
        source.url, root,
        [handler, server = source.server](const ContentDocument &document, const QByteArray &bytes) {
            handler(document, bytes, server);
        },
        [this, sources, index, root, handler, failure] {
            if (index + 1 >= sources.size()) {
                failure();
                return;
            }
            qCDebug(lcData) << "falling back to" << sources.at(index + 1).url.toString();
            attempt(sources, index + 1, root, handler, failure);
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

void DocumentFeed::fetch(const QUrl &url, const QString &root,
                         std::function<void(const ContentDocument &, const QByteArray &)> handler, Failure failed)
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
    connect(reply, &QNetworkReply::finished, this, [reply, url, root, handler = std::move(handler),
                                                     failed = std::move(failed)] {
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcData) << "load failed" << url.toString() << reply->errorString();
            failed();
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            qCDebug(lcData) << "load failed" << url.toString() << "status" << status.toInt();
            failed();
            return;
        }
        if (!reply->isOpen()) { // a local file cut off for its size
            qCDebug(lcData) << "load failed" << url.toString() << "aborted";
            failed();
            return;
        }
        QByteArray bytes = reply->readAll();
        rebasePackaged(url, bytes);
        QString error;
        const std::optional<ContentDocument> document = ContentReader::parse(bytes, &error, root);
        if (!document) {
            qCDebug(lcData) << "load failed" << url.toString() << error;
            failed();
            return;
        }
        handler(*document, bytes);
    });
}

void DocumentFeed::store(const DocumentKind &kind, const QString &folder, const ContentDocument &document,
                         const QByteArray &bytes)
{
    if (kind.copy == DocumentKind::Copy::FromServer)
        FileManager::instance()->saveXML(xmlPath(folder, kind.copyFile),
                                         ContentReader::decode(bytes, document.encoding));
}
