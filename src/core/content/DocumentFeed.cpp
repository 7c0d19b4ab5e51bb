/*
 * Turns a list of documents into one joined selection of elements by chaining callbacks. load
 * fixes the language, loadFrom takes one document at a time, attempt walks that document's
 * sources, and fetch makes the request and calls either the document handler or the continuation
 * that tries the next source. Replies arrive after these calls have returned, so progress travels
 * in captured values and function arguments; the object's own state is the time-out. Between
 * loads, the stored copies and their validator files link one answer to the next request, and
 * store writes them in an order that keeps the two matched.
 */
#include "content/DocumentFeed.h"

#include "foundation/Network.h"
#include "foundation/Paths.h"
#include "foundation/Settings.h"
#include "content/ContentReader.h"
#include "session/SessionManager.h"
#include "storage/FileManager.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcData, "vendolo.data", QtWarningMsg)

namespace {

// The result is a relative path, used both under the storage directory and under the packaged one,
// so a stored copy and a packaged copy share one folder layout.
QString xmlPath(const QString &folder, const QString &file)
{
    return Paths::LOCAL_XML + folder + QLatin1Char('/') + file;
}

// An empty language means the session's at the moment of the call. load passes a resolved language
// on, so a switch of language halfway does not mix folders.
QString folderOf(const QString &language)
{
    return Paths::languageFolder(language.isEmpty() ? SessionManager::instance()->language() : language);
}

// A missing, oversized or unreadable file gives the same empty result as an empty one; callers
// take empty to mean there is no copy to use.
QByteArray readStored(const QString &relative)
{
    QFile f(FileManager::instance()->path(relative));
    if (f.size() > ContentReader::MAX_BYTES || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The request headers a stored copy's validators are sent as, in the order they are kept.
const QByteArray IF_NONE_MATCH = "If-None-Match";
const QByteArray IF_MODIFIED_SINCE = "If-Modified-Since";

// A header value that may be kept and sent back: short, printable ASCII.
bool isValidator(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > DocumentFeed::MAX_VALIDATOR_BYTES)
        return false;
    // Control characters must go because the validators file holds one header per line. Bytes from
    // 0x80 up fail whether char is signed (negative, so below 0x20) or unsigned (above 0x7e).
    for (const char c : value) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

} // namespace

QString DocumentFeed::validatorsPath(const QString &copy)
{
    return copy + QStringLiteral(".validators");
}

bool DocumentFeed::hasStoredCopy(const DocumentKind &kind, const QString &language)
{
    return kind.source == DocumentKind::Source::Language && !kind.copyFile.isEmpty()
        && FileManager::instance()->exists(xmlPath(folderOf(language), kind.copyFile));
}

// For a Language kind with a stored copy, Pass::Any gives server, stored copy, packaged copy while
// online, and the last two offline. A Server kind under Pass::Local gives an empty list, which
// attempt turns into a failure.
QList<DocumentFeed::Source> DocumentFeed::sources(const DocumentKind &kind, const QString &language, Pass pass)
{
    const QString folder = folderOf(language);
    // Pass::Server asks the server even when the session reports no connection; only Pass::Any
    // consults it.
    const bool server = pass == Pass::Server || (pass == Pass::Any && SessionManager::instance()->hasConnection());
    const bool local = pass != Pass::Server;
    const Source packaged{QUrl::fromLocalFile(Settings::packagedPath(xmlPath(folder, kind.path))), false, {}};
    QList<Source> out;
    switch (kind.source) {
    case DocumentKind::Source::Server:
        if (pass != Pass::Local)
            out.append({Settings::serverUrl(kind.path), true, {}});
        break;
    case DocumentKind::Source::Packaged:
        out.append({QUrl::fromLocalFile(Settings::packagedPath(kind.path)), false, {}});
        break;
    case DocumentKind::Source::Language:
    case DocumentKind::Source::LanguagePackaged: {
        const bool hasCopy = hasStoredCopy(kind, language);
        if (server) {
            // The copy the server's 304 refers to (one the gallery writes too, though only its
            // packaged copy stands in for the server).
            const bool copied = !kind.copyFile.isEmpty() && FileManager::instance()->exists(xmlPath(folder, kind.copyFile));
            out.append({Settings::serverUrl(Paths::SERVER_XML + folder + QLatin1Char('/') + kind.path), true,
                        copied ? xmlPath(folder, kind.copyFile) : QString()});
        }
        if (local && hasCopy)
            out.append({QUrl::fromLocalFile(FileManager::instance()->path(xmlPath(folder, kind.copyFile))), false, {}});
        // The packaged copy comes last, so it is read only when every source before it has failed.
        if (local)
            out.append(packaged);
        break;
    }
    }
    return out;
}

void DocumentFeed::load(const QList<DocumentKind> &documents, Handler handler, Failure failure, Pass pass,
                        const QString &language)
{
    // loadFrom reads the document at its index unchecked, so an empty list must end here; neither
    // handler nor failure runs.
    if (documents.isEmpty())
        return;
    // Every document of one load comes from the same language folder, whatever happens meanwhile.
    const QString asked = language.isEmpty() ? SessionManager::instance()->language() : language;
    // The flags start at the neutral values of their joins: fromServer is combined with AND, so it
    // starts true, and changed with OR, so it starts false.
    loadFrom(documents, 0, {}, true, false, pass, asked, handler, failure);
}

void DocumentFeed::loadFrom(const QList<DocumentKind> &documents, qsizetype index,
                            const QList<QDomElement> &selected, bool fromServer, bool changed, Pass pass,
                            const QString &language, const Handler &handler, const Failure &failure)
{
    const DocumentKind &kind = documents.at(index);
    const QString folder = folderOf(language);
    // Everything is captured by value because the reply comes after loadFrom has returned, when
    // its reference parameters may be gone. For the same reason the kind is looked up again inside
    // from the captured list.
    const auto next = [this, documents, index, selected, fromServer, changed, pass, language, handler, failure,
                       folder](const Fetched &fetched) {
        const DocumentKind &kind = documents.at(index);
        const QList<QDomElement> joined = selected + ContentReader::children(fetched.document.root(), kind.element);
        // One local document is enough to clear the flag: server, local, server gives true, false,
        // false. That local document also sets anyChanged, since Fetched::changed defaults to
        // true.
        const bool allServer = fromServer && fetched.server;
        const bool anyChanged = changed || fetched.changed;
        if (index + 1 < documents.size()) {
            // The earlier documents are kept only in the joined selection: nobody sees part of it.
            store(kind, folder, fetched);
            // The copy of this document is already written here, so it stays on disk even if a
            // later document fails and the handler never runs.
            loadFrom(documents, index + 1, joined, allServer, anyChanged, pass, language, handler, failure);
            return;
        }
        handler(joined, allServer, anyChanged);
        store(kind, folder, fetched);
    };
    // Sources are worked out per document as its turn comes, so a connection lost between two
    // documents affects the second.
    attempt(sources(kind, language, pass), 0, kind, next, failure);
}

void DocumentFeed::attempt(const QList<Source> &sources, qsizetype index, const DocumentKind &kind,
                           const DocumentHandler &handler, const Failure &failure)
{
    // Reached when the last source has failed, or at once when there were no sources.
    if (index >= sources.size()) {
        failure();
        return;
    }
    fetch(sources.at(index), kind, handler, [this, sources, index, kind, handler, failure] {
        if (index + 1 < sources.size())
            qCDebug(lcData) << "falling back to" << sources.at(index + 1).url.toString();
        attempt(sources, index + 1, kind, handler, failure);
    });
}

// Changes the raw bytes before they are parsed. Stored copies and server answers pass through
// untouched, because only a local file under the packaged directory qualifies.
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
    // The closing slash keeps a sibling folder out: with a packaged directory /app/data, the file
    // /app/data2/x.xml does not match.
    const QString packaged = QFileInfo(Settings::packagedDir()).absoluteFilePath() + QLatin1Char('/');
    if (path.startsWith(packaged))
        bytes.replace(packagedOrigin.toLatin1(), origin.toLatin1());
}

// QDomElement is a handle to a shared node, so removals through the by-value root alter the
// caller's document. A named category left without records stays in the tree but adds nothing to
// the count, so a directory made only of such categories returns false.
bool DocumentFeed::pruneDirectory(QDomElement root, const QString &element)
{
    const QString name = QStringLiteral("name");
    qsizetype records = 0;
    for (QDomElement category : ContentReader::children(root, element)) {
        if (ContentReader::trimmed(category.attribute(name)).isEmpty()) {
            root.removeChild(category);
            continue;
        }
        for (QDomElement record = category.firstChildElement(); !record.isNull();) {
            // The sibling is taken before a possible removal, since a removed node no longer leads
            // to the next one.
            const QDomElement following = record.nextSiblingElement();
            if (ContentReader::trimmed(ContentReader::text(record, name)).isEmpty())
                category.removeChild(record);
            else
                ++records;
            record = following;
        }
    }
    return records > 0;
}

bool DocumentFeed::addValidators(QNetworkRequest &request, const QString &copy)
{
    if (copy.isEmpty())
        return false;
    bool added = false;
    const QList<QByteArray> lines = readStored(validatorsPath(copy)).split('\n');
    for (const QByteArray &line : lines) {
        // Splitting at the first colon keeps a value such as a time, 07:28:00, whole. The empty
        // piece after the final newline has no colon and is skipped.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Only these two names are accepted, so no other header can enter the request from the
        // file.
        if ((name == IF_NONE_MATCH || name == IF_MODIFIED_SINCE) && isValidator(value)) {
            request.setRawHeader(name, value);
            added = true;
        }
    }
    return added;
}

// Files each answer header under the name it is sent back as: ETag becomes an If-None-Match line,
// Last-Modified an If-Modified-Since line. The result is empty when neither is usable, and store
// then writes no validators file.
QByteArray DocumentFeed::validators(const QNetworkReply *reply)
{
    QByteArray out;
    const auto keep = [&out](const QByteArray &name, const QByteArray &value) {
        if (isValidator(value))
            out += name + ": " + value + '\n';
    };
    keep(IF_NONE_MATCH, reply->rawHeader("ETag"));
    keep(IF_MODIFIED_SINCE, reply->rawHeader("Last-Modified"));
    return out;
}

void DocumentFeed::fetch(const Source &source, const DocumentKind &kind, DocumentHandler handler, Failure failed)
{
    const QUrl url = source.url;
    QNetworkRequest networkRequest(url);
    networkRequest.setTransferTimeout(m_timeoutMs);
    bool conditional = false;
    if (source.server) {
        conditional = addValidators(networkRequest, source.copy);
        // Under this policy Qt holds a redirect until it is allowed, which lets the same-origin
        // check passed to Network::guard decide.
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    QNetworkReply *reply = Network::manager()->get(networkRequest);
    // The mall's documents come from its own origin: a redirect elsewhere is a failed load.
    Network::guard(reply, m_timeoutMs, ContentReader::MAX_BYTES,
                   [url](const QUrl &target) { return Network::sameOrigin(url, target); });
    // deleteLater waits for the event loop, so the handler connected next can still read the reply
    // although this slot runs first.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Each reply finishes once; its handler is this request's own and dies with the reply.
    connect(reply, &QNetworkReply::finished, this, [reply, source, kind, conditional, handler = std::move(handler),
                                                     failed = std::move(failed)] {
        const QString where = source.url.toString();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        Fetched fetched;
        fetched.server = source.server;
        if (source.server && status.toInt() == 304 && reply->error() == QNetworkReply::NoError) {
            // Not modified: the stored copy is the server's document, as it was received. Only an
            // answer to the validators sent says so.
            fetched.bytes = conditional ? readStored(source.copy) : QByteArray();
            // Both flags matter later: changed tells the load's handler that nothing is new, and
            // notModified keeps store from touching the copy and its validators.
            fetched.changed = false;
            fetched.notModified = true;
            if (fetched.bytes.isEmpty()) {
                qCDebug(lcData) << "load failed" << where << "304 without a stored copy asked about";
                failed();
                return;
            }
        } else {
            if (reply->error() != QNetworkReply::NoError) {
                qCDebug(lcData) << "load failed" << where << reply->errorString();
                failed();
                return;
            }
            // A local file has no HTTP status, so the range is checked only when one is present.
            if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
                qCDebug(lcData) << "load failed" << where << "status" << status.toInt();
                failed();
                return;
            }
            if (!reply->isOpen()) { // a local file cut off for its size
                qCDebug(lcData) << "load failed" << where << "aborted";
                failed();
                return;
            }
            fetched.bytes = reply->readAll();
            rebasePackaged(source.url, fetched.bytes);
            if (source.server)
                fetched.validators = validators(reply);
        }
        QString error;
        std::optional<ContentDocument> document = ContentReader::parse(fetched.bytes, &error, kind.root);
        if (!document) {
            qCDebug(lcData) << "load failed" << where << error;
            failed();
            return;
        }
        // Pruning happens before the document is handed on, so the elements loadFrom selects come
        // from the pruned tree, while the stored copy is written from the full bytes.
        if (kind.directory && !pruneDirectory(document->root(), kind.element)) {
            qCDebug(lcData) << "load failed" << where << "nothing to list";
            failed();
            return;
        }
        fetched.document = std::move(*document);
        if (source.server && !fetched.notModified && !source.copy.isEmpty()) {
            // The comparison uses the decoded text re-encoded as UTF-8 rather than the bytes
            // received. With no stored copy this step is skipped and changed keeps its default,
            // true.
            const QString text = FileManager::declaredAsUtf8(ContentReader::decode(fetched.bytes,
                                                                                   fetched.document.encoding));
            fetched.changed = text.toUtf8() != readStored(source.copy);
        }
        handler(fetched);
    });
}

void DocumentFeed::store(const DocumentKind &kind, const QString &folder, const Fetched &fetched)
{
    // A document from a local source stops here, as does a 304, whose copy and validators are
    // still current.
    if (!fetched.server || fetched.notModified || kind.copy != DocumentKind::Copy::FromServer)
        return;
    const QString copy = xmlPath(folder, kind.copyFile);
    // The validators name the copy beside them: old ones never stay beside a new copy.
    const QString validators = FileManager::instance()->path(validatorsPath(copy));
    // The order is old validators out, copy written, new validators in. A stop at any point leaves
    // at worst a copy without validators, which costs a full download; old validators beside a new
    // copy could draw a 304 for different content.
    if (QFileInfo::exists(validators))
        QFile::remove(validators);
    FileManager *files = FileManager::instance();
    // Validators are written only once the copy has been saved, so they do not describe a document
    // that failed to reach the disk.
    if (files->saveXML(copy, ContentReader::decode(fetched.bytes, fetched.document.encoding))
        && !fetched.validators.isEmpty())
        files->saveXML(validatorsPath(copy), QString::fromLatin1(fetched.validators));
}
