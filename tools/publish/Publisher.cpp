/*
 * Checks a content tree and copies it for a web host, gathering what it finds in m_problems and
 * m_counts, from which the two reports are made. check() picks the documents, checkDocument()
 * parses and counts one, and scanValues() goes through the same bytes again to tie findings to
 * lines. write() copies the files with the origin replaced and adds its failures to the same list.
 * Because check() empties both lists, it has to run before write(), and the reports come last.
 */
#include "Publisher.h"

#include "foundation/Paths.h"
#include "content/ContentReader.h"
#include "content/DataManager.h"
#include "content/DocumentFeed.h"
#include "site/LocationCode.h"
#include "site/MapSite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// check() pairs these two by index, taking 1 - i as the other language, so a third entry would
// need that comparison rewritten.
const QStringList LANGUAGES = {QStringLiteral("ita"), QStringLiteral("eng")};
// The elements whose text names a picture.
const QSet<QString> PICTURE_FIELDS = {QStringLiteral("image"), QStringLiteral("logo"), QStringLiteral("pic"),
                                      QStringLiteral("thumb")};

QByteArray readAll(const QString &path, bool *ok)
{
    // An empty file and an unreadable one both give empty bytes, so callers tell them apart by ok,
    // which must not be null.
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

// The line of the first XML error in the bytes, or 0 when the XML reader finds none (the app's own
// limits refused the document).
qint64 errorLine(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // atEnd() also turns true on an error, so the loop stops there and the reader's line is that
    // of the error.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.lineNumber() : 0;
}

const char *const INDEX_HTML = "<!DOCTYPE html>\n<html lang=\"it\"><head><meta charset=\"utf-8\">"
                               "<title>Vendolo</title></head>\n<body><p>Vendolo content</p></body></html>\n";

} // namespace

// The folder is made absolute at once, so a later change of working folder does not move it. The
// origin is expected without a trailing slash, as scanValues() adds one.
Publisher::Publisher(QString contentDir, QString canonicalOrigin)
    : m_content(QDir(contentDir).absolutePath())
    , m_canonical(std::move(canonicalOrigin))
{
}

void Publisher::problem(const QString &file, qint64 line, const QString &message, bool error)
{
    m_problems.append({file, line, message, error});
}

bool Publisher::hasErrors() const
{
    // Warnings do not count, so a tree that has only warnings can still be published.
    return std::any_of(m_problems.cbegin(), m_problems.cend(), [](const Problem &p) { return p.error; });
}

void Publisher::check()
{
    // A second run starts afresh, which also drops problems that write() has added.
    m_problems.clear();
    m_counts.clear();
    if (!QFileInfo(m_content).isDir()) {
        problem(QString(), 0, QStringLiteral("no content folder at %1").arg(m_content));
        return;
    }
    // Every document the app reads from the server, once each, as its feeds read it.
    QSet<QString> done;
    for (const DataManager::FeedKind &feed : DataManager::feeds()) {
        for (const DocumentKind &kind : feed.documents) {
            // Feeds may share a document, so a path is checked only at its first appearance, with
            // the root and element named there. Packaged documents do not come from the server and
            // are passed over.
            if (kind.source == DocumentKind::Source::Packaged || done.contains(kind.path))
                continue;
            done.insert(kind.path);
            if (kind.source == DocumentKind::Source::Server) {
                // The first character, the path's leading slash, is cut off because
                // QDir::filePath() returns an absolute path unchanged, and the document would then
                // be sought outside the content folder.
                checkDocument(kind.path.mid(1), QString(), kind.root, kind.element, kind.directory);
                continue;
            }
            for (const QString &language : LANGUAGES)
                checkDocument(Paths::SERVER_XML.mid(1) + language + QLatin1Char('/') + kind.path, language,
                              kind.root, kind.element, kind.directory);
        }
    }
    // Both languages hold the same documents.
    QSet<QString> files[2];
    for (int i = 0; i < 2; ++i) {
        // Here the leading slash of SERVER_XML stays, as it separates the content folder from the
        // rest.
        const QDir folder(m_content + Paths::SERVER_XML + LANGUAGES.at(i));
        for (const QString &name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files))
            files[i].insert(name);
    }
    // Both directions are compared: with i = 0, a file found only under "ita" is reported as
    // having no eng counterpart, and with i = 1 the reverse. This covers .xml files that no feed
    // asks for as well.
    for (int i = 0; i < 2; ++i) {
        for (const QString &name : std::as_const(files[i])) {
            if (!files[1 - i].contains(name))
                problem(Paths::SERVER_XML.mid(1) + LANGUAGES.at(i) + QLatin1Char('/') + name, 0,
                        QStringLiteral("no %1 counterpart").arg(LANGUAGES.at(1 - i)));
        }
    }
}

void Publisher::checkDocument(const QString &relative, const QString &language, const QString &root,
                              const QString &element, bool directory)
{
    bool ok = false;
    const QByteArray bytes = readAll(QDir(m_content).filePath(relative), &ok);
    if (!ok) {
        problem(relative, 0, QStringLiteral("missing: the app asks for this document"));
        return;
    }
    QString error;
    // A document that fails here gets neither a count nor a value scan. Its line comes from a
    // separate reading of the bytes and stays 0 when the XML itself is well formed.
    const std::optional<ContentDocument> document = ContentReader::parse(bytes, &error, root);
    if (!document) {
        problem(relative, errorLine(bytes), error);
        return;
    }
    qsizetype count = 0;
    if (directory) {
        const QDomElement rootElement = document->root();
        // This comes before the count and works on the same tree, since copies of a QDomElement
        // share their nodes: a record taken out here is not counted below. A false result is
        // reported, but the count and the scan still follow.
        if (!DocumentFeed::pruneDirectory(rootElement, element))
            problem(relative, 0, QStringLiteral("nothing to list: no <%1> with a named record").arg(element));
        // A directory counts the records inside its categories and not the categories: two of them
        // with 3 and 2 child elements give 5.
        for (const QDomElement &category : ContentReader::children(rootElement, element)) {
            for (QDomElement record = category.firstChildElement(); !record.isNull();
                 record = record.nextSiblingElement())
                ++count;
        }
    } else {
        count = ContentReader::children(document->root(), element).size();
    }
    m_counts.append({relative, language, count});
    scanValues(relative, bytes);
}

// Reads the document again with line numbers: the pictures it names, its location codes, the
// values the app would cut and the records a directory would drop.
void Publisher::scanValues(const QString &relative, const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // open is the stack of elements not yet closed. text restarts at every start and end tag, so
    // at an end tag it holds only what came since the previous tag, and a parent does not inherit
    // its children's text. line is that of the latest start tag, which for an element without
    // children is its own.
    QStringList open;
    QString text;
    qint64 line = 0;
    // The added slash keeps a longer host name that merely begins with the same characters from
    // passing as this origin.
    const QString origin = m_canonical + QLatin1Char('/');
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.append(reader.name().toString());
            text.clear();
            line = reader.lineNumber();
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                if (a.value().size() > ContentReader::MAX_VALUE_LENGTH)
                    problem(relative, line,
                            QStringLiteral("attribute %1 longer than %2 characters: the app cuts it")
                                .arg(a.name().toString())
                                .arg(ContentReader::MAX_VALUE_LENGTH),
                            false);
            }
            break;
        case QXmlStreamReader::Characters:
            // One element's text may arrive in several pieces, for example around a CDATA section,
            // so it is joined here and judged at the end tag.
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            // Once the name is popped, open holds only the ancestors, which the depth test for
            // <name> below relies on.
            const QString name = open.isEmpty() ? QString() : open.takeLast();
            const QString value = ContentReader::trimmed(text);
            text.clear();
            if (value.size() > ContentReader::MAX_VALUE_LENGTH)
                problem(relative, line,
                        QStringLiteral("<%1> longer than %2 characters: the app cuts it")
                            .arg(name)
                            .arg(ContentReader::MAX_VALUE_LENGTH),
                        false);
            if (PICTURE_FIELDS.contains(name) && !value.isEmpty()) {
                if (!value.startsWith(origin, Qt::CaseInsensitive)) {
                    problem(relative, line,
                            QStringLiteral("picture %1 is not under %2: name its host with --picture-hosts")
                                .arg(value, m_canonical),
                            false);
                } else {
                    // File names on disk are not percent-encoded, so "a%20b.jpg" has to become "a
                    // b.jpg" before it is looked up.
                    const QString path = QUrl::fromPercentEncoding(value.mid(origin.size()).toUtf8());
                    // Folding the dots first leaves ".." only at the front, where the path climbs
                    // out of the tree: "media/../../x.jpg" becomes "../x.jpg" and is reported even
                    // if such a file exists.
                    const QString cleaned = QDir::cleanPath(path);
                    if (cleaned.startsWith(QLatin1String("..")) || !QFileInfo(QDir(m_content).filePath(cleaned)).isFile())
                        problem(relative, line, QStringLiteral("picture not in the tree: %1").arg(value));
                }
            }
            if (name == QLatin1String("placeholder") && !value.isEmpty()) {
                // The code is looked up and reported without its blanks, so the message can differ
                // from the text in the document.
                const QString code = LocationCode::withoutBlanks(value);
                if (!MapSite::tile(code))
                    problem(relative, line, QStringLiteral("location code %1 is not in the site's table").arg(code));
            }
            // A <name> directly under the root has one open ancestor and is ignored; in root,
            // record, name there are two, and an empty one is reported.
            if (name == QLatin1String("name") && value.isEmpty() && open.size() >= 2)
                problem(relative, line, QStringLiteral("a record without a name: the app leaves it out"), false);
            break;
        }
        default:
            break;
        }
    }
}

bool Publisher::writeCopies(const QDir &out)
{
    static const QRegularExpression copyName(QStringLiteral("^(.*)@[23]x(\\.[^./]+)$"));
    const QDir content(m_content);
    QDirIterator it(m_copies, QDir::Files, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(m_copies).relativeFilePath(source);
        const QRegularExpressionMatch match = copyName.match(relative);
        // Files without the @2x or @3x mark, copies whose picture the content lacks and copies the
        // content already has are skipped without a report.
        if (!match.hasMatch() || !QFileInfo(content.filePath(match.captured(1) + match.captured(2))).isFile()
            || QFileInfo::exists(content.filePath(relative)))
            continue;
        const QString target = out.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        bool read = false;
        const QByteArray bytes = readAll(source, &read);
        // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure on
        // the way leaves an earlier target as it was. It does not create folders, hence the
        // mkpath() before it.
        QSaveFile file(target);
        if (!read || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            problem(relative, 0, QStringLiteral("cannot be written to %1").arg(target));
            ok = false;
        }
    }
    return ok;
}

bool Publisher::write(const QString &outDir, const QString &origin)
{
    const QDir out(outDir);
    if (!QDir().mkpath(outDir)) {
        problem(outDir, 0, QStringLiteral("cannot create the output folder"));
        return false;
    }
    // An empty canonical origin turns the replacement off, and documents are then copied as they
    // stand.
    const QByteArray from = m_canonical.toUtf8();
    const QByteArray to = origin.toUtf8();
    // Without the Hidden flag, files whose names begin with a dot would be missing from the copy.
    QDirIterator it(m_content, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    bool hasIndex = false;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(m_content).relativeFilePath(source);
        hasIndex = hasIndex || relative == QLatin1String("index.html");
        bool read = false;
        QByteArray bytes = readAll(source, &read);
        // The origin is ASCII, so the bytes are the same in every encoding a document declares.
        if (relative.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && !from.isEmpty())
            bytes.replace(from, to);
        const QString target = out.filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QSaveFile file(target);
        // A failure is recorded and the loop goes on, so one run names every file that could not
        // be copied.
        if (!read || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            problem(relative, 0, QStringLiteral("cannot be written to %1").arg(target));
            ok = false;
        }
    }
    if (!m_copies.isEmpty() && !writeCopies(out))
        ok = false;
    // Only an index.html at the top of the content counts, since relative is compared whole; one
    // in a subfolder does not stop the small page from being added.
    if (!hasIndex) {
        QSaveFile index(out.filePath(QStringLiteral("index.html")));
        if (!index.open(QIODevice::WriteOnly) || index.write(INDEX_HTML) < 0 || !index.commit()) {
            problem(QStringLiteral("index.html"), 0, QStringLiteral("cannot be written"));
            ok = false;
        }
    }
    return ok;
}

QString Publisher::textReport() const
{
    QString out;
    for (const Count &c : m_counts)
        out += QStringLiteral("%1: %2 %3\n").arg(c.file).arg(c.elements).arg(c.elements == 1 ? "entry" : "entries");
    int errors = 0;
    int warnings = 0;
    for (const Problem &p : m_problems) {
        const QString where = p.line > 0 ? QStringLiteral("%1:%2").arg(p.file).arg(p.line) : p.file;
        // The three texts go in with a single arg() call, so a "%1" inside a file name or message
        // is not taken for a placeholder.
        out += QStringLiteral("%1: %2: %3\n").arg(where, p.error ? "error" : "warning", p.message);
        (p.error ? errors : warnings) += 1;
    }
    // The number of documents is that of the counts, so missing and unparsable ones show up only
    // among the errors.
    out += QStringLiteral("%1 documents, %2 errors, %3 warnings\n").arg(m_counts.size()).arg(errors).arg(warnings);
    return out;
}

QJsonObject Publisher::jsonReport() const
{
    QJsonArray documents;
    for (const Count &c : m_counts)
        documents.append(QJsonObject{{QStringLiteral("file"), c.file},
                                     {QStringLiteral("language"), c.language},
                                     {QStringLiteral("entries"), qint64(c.elements)}});
    // A line of 0 is written as it is, meaning the whole file, where the text report leaves the
    // number out.
    QJsonArray problems;
    for (const Problem &p : m_problems)
        problems.append(QJsonObject{{QStringLiteral("file"), p.file},
                                    {QStringLiteral("line"), p.line},
                                    {QStringLiteral("severity"), p.error ? "error" : "warning"},
                                    {QStringLiteral("message"), p.message}});
    return {{QStringLiteral("ok"), !hasErrors()},
            {QStringLiteral("documents"), documents},
            {QStringLiteral("problems"), problems}};
}
