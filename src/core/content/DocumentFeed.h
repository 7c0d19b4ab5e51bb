#pragma once

#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "foundation/Network.h"
#include "content/DocumentKind.h"

Q_DECLARE_LOGGING_CATEGORY(lcData)

class QNetworkReply;
class QNetworkRequest;

// Loads content documents as their kind describes them: it chooses the sources by the session's
// connectivity and the language the load was asked in, loads each within a deadline, parses it,
// selects the root's children of the kind's element and writes the kind's stored copy.
//
// The sources of a document are tried in turn: the server (while online), then the local copies
// that stand in for it. An answer that is unusable in any way (no answer, an error status, a
// deadline passed, a redirect off the origin, a document that is not well-formed or not of its
// kind, a directory with nothing to list) passes to the next source with a debug line; only when
// none is left has the load failed. The stored copy is written only from a document the server
// sent, never from a copy that stood in for it.
//
// A server request carries the validators the server gave with the stored copy (kept beside it);
// a "304 Not Modified" answer reads the stored copy as the server's document without rewriting it.
class DocumentFeed : public QObject
{
    Q_OBJECT
public:
    // A request that has not delivered its last byte this long after it was made has failed,
    // however steadily bytes arrive.
    static constexpr int REQUEST_TIMEOUT_MS = Network::TRANSFER_TIMEOUT_MS;
    // A validator (ETag, Last-Modified) longer than this is not kept.
    static constexpr qsizetype MAX_VALIDATOR_BYTES = 1024;

    // Which sources a load tries.
    enum class Pass {
        Any,    // the server while online, then the local copies
        Local,  // the local copies only, as offline
        Server, // the server only
    };

    // The joined selection; whether every document of it came from the server; and whether any of
    // them differs from its stored copy (always true for a load that read no server document).
    using Handler = std::function<void(const QList<QDomElement> &selected, bool fromServer, bool changed)>;
    using Failure = std::function<void()>;

    using QObject::QObject;

    void setTimeout(int ms) { m_timeoutMs = ms; }

    // Loads the documents one after the other in the given language folder ("ita"/"eng" session
    // language; the session's own when empty), each requested once the one before is in, and hands
    // their selections, joined in order, to the handler once, when the last is in; the last one's
    // copy is written after the handler has run. When a document has no usable source, the handler
    // never runs and failure runs once instead.
    void load(const QList<DocumentKind> &documents, Handler handler, Failure failure, Pass pass = Pass::Any,
              const QString &language = QString());

    // Where a document is looked for, in order, at this moment (the connectivity now, the stored
    // copies there are now).
    struct Source
    {
        QUrl url;
        bool server = false;
        QString copy; // a server source's stored copy, relative to the storage directory, if any
    };
    [[nodiscard]] static QList<Source> sources(const DocumentKind &kind, const QString &language = QString(),
                                               Pass pass = Pass::Any);
    // Whether the document has a stored copy that stands in for the server in that language.
    [[nodiscard]] static bool hasStoredCopy(const DocumentKind &kind, const QString &language);
    // The stored copy's validators, relative to the storage directory.
    [[nodiscard]] static QString validatorsPath(const QString &copy);
    // A directory's elements without the field they are listed by removed; false when nothing to
    // list is left.
    static bool pruneDirectory(QDomElement root, const QString &element);

private:
    // A usable document as one source gave it.
    struct Fetched
    {
        ContentDocument document;
        QByteArray bytes;
        bool server = false;
        bool changed = true;   // differs from the stored copy (a server document), else true
        bool notModified = false; // the server's 304: the stored copy stands as its document
        QByteArray validators; // what the server said identifies it, to be kept beside the copy
    };
    using DocumentHandler = std::function<void(const Fetched &)>;

    void loadFrom(const QList<DocumentKind> &documents, qsizetype index, const QList<QDomElement> &selected,
                  bool fromServer, bool changed, Pass pass, const QString &language, const Handler &handler,
                  const Failure &failure);
    // Tries the sources from the index on; hands on the first well-formed document, else fails.
    void attempt(const QList<Source> &sources, qsizetype index, const DocumentKind &kind,
                 const DocumentHandler &handler, const Failure &failure);
    // Loads a source (server or local file) and hands a well-formed document of the kind to the
    // handler, once; failed runs instead when there is none.
    void fetch(const Source &source, const DocumentKind &kind, DocumentHandler handler, Failure failed);
    static void rebasePackaged(const QUrl &url, QByteArray &bytes);
    static void store(const DocumentKind &kind, const QString &folder, const Fetched &fetched);
    // Adds the stored copy's validators to the request; false when there are none.
    static bool addValidators(QNetworkRequest &request, const QString &copy);
    [[nodiscard]] static QByteArray validators(const QNetworkReply *reply);

    int m_timeoutMs = REQUEST_TIMEOUT_MS;
};
