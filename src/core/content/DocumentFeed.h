#pragma once

#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "content/DocumentKind.h"

Q_DECLARE_LOGGING_CATEGORY(lcData)

struct ContentDocument;

// Loads content documents as their kind describes them: it chooses the source by the session's
// connectivity and language at the moment of each request, loads it with a time-out, parses it,
// selects the root's children of the kind's element and writes the kind's stored copy. A load that
// fails in any way (no answer, an error status, a time-out, a document that is not well-formed)
// hands nothing on and writes no copy.
class DocumentFeed : public QObject
{
    Q_OBJECT
public:
    // A request that has not finished after this long has failed.
    static constexpr int REQUEST_TIMEOUT_MS = 20000;

    using Handler = std::function<void(const QList<QDomElement> &selected)>;

    using QObject::QObject;

    void setTimeout(int ms) { m_timeoutMs = ms; }

    // Loads the documents one after the other, each requested once the one before is in, and hands
    // their selections, joined in order, to the handler once, when the last is in; the last one's
    // copy is written after the handler has run. When one fails, the handler never runs.
    void load(const QList<DocumentKind> &documents, Handler handler);

private:
    using DocumentHandler = std::function<void(const ContentDocument &document, const QByteArray &bytes)>;

    struct Request
    {
        QUrl url;
        QString folder; // language folder at the moment of the request
    };
    [[nodiscard]] static Request request(const DocumentKind &kind);
    void loadFrom(const QList<DocumentKind> &documents, qsizetype index, const QList<QDomElement> &selected,
                  const Handler &handler);
    // Loads a URL (server or local file) and hands a well-formed document with that root (any root
    // when empty) to the handler, once.
    void fetch(const QUrl &url, const QString &root, DocumentHandler handler);
    static void rebasePackaged(const QUrl &url, QByteArray &bytes);
    static void store(const DocumentKind &kind, const QString &folder, const ContentDocument &document,
                      const QByteArray &bytes);

    int m_timeoutMs = REQUEST_TIMEOUT_MS;
};
