#pragma once

#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "app/Network.h"
#include "content/DocumentKind.h"

Q_DECLARE_LOGGING_CATEGORY(lcData)

struct ContentDocument;

// Loads content documents as their kind describes them: it chooses the sources by the session's
// connectivity and language at the moment of each request, loads each with a time-out, parses it,
// selects the root's children of the kind's element and writes the kind's stored copy.
//
// The sources of a document are tried in turn: the server (while online), then the local copies
// that stand in for it. An answer that is unusable in any way (no answer, an error status, a
// time-out, a document that is not well-formed or not of its kind) passes to the next source with a
// debug line; only when none is left has the load failed. The stored copy is written only from a
// document the server sent, never from a copy that stood in for it.
class DocumentFeed : public QObject
{
    Q_OBJECT
public:
    // A request that has not finished after this long has failed.
    static constexpr int REQUEST_TIMEOUT_MS = Network::TRANSFER_TIMEOUT_MS;

    // The joined selection, and whether every document of it came from the server.
    using Handler = std::function<void(const QList<QDomElement> &selected, bool fromServer)>;
    using Failure = std::function<void()>;

    using QObject::QObject;

    void setTimeout(int ms) { m_timeoutMs = ms; }

    // Loads the documents one after the other, each requested once the one before is in, and hands
    // their selections, joined in order, to the handler once, when the last is in; the last one's
    // copy is written after the handler has run. When a document has no usable source, the handler
    // never runs and failure runs once instead.
    void load(const QList<DocumentKind> &documents, Handler handler, Failure failure);

    // Where a document is looked for, in order, at this moment (the session's language and
    // connectivity now, the stored copies there are now).
    struct Source
    {
        QUrl url;
        bool server = false;
    };
    [[nodiscard]] static QList<Source> sources(const DocumentKind &kind);

private:
    using DocumentHandler = std::function<void(const ContentDocument &document, const QByteArray &bytes, bool server)>;

    void loadFrom(const QList<DocumentKind> &documents, qsizetype index, const QList<QDomElement> &selected,
                  bool fromServer, const Handler &handler, const Failure &failure);
    // Tries the sources from the index on; hands on the first well-formed document, else fails.
    void attempt(const QList<Source> &sources, qsizetype index, const QString &root,
                 const DocumentHandler &handler, const Failure &failure);
    // Loads a URL (server or local file) and hands a well-formed document with that root (any root
    // when empty) to the handler, once; failed runs instead when there is none.
    void fetch(const QUrl &url, const QString &root,
               std::function<void(const ContentDocument &, const QByteArray &)> handler, Failure failed);
    static void rebasePackaged(const QUrl &url, QByteArray &bytes);
    static void store(const DocumentKind &kind, const QString &folder, const ContentDocument &document,
                      const QByteArray &bytes);

    int m_timeoutMs = REQUEST_TIMEOUT_MS;
};
