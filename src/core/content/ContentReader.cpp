#include "content/ContentReader.h"

#include <QStringDecoder>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>

Q_LOGGING_CATEGORY(lcContent, "vendolo.content", QtWarningMsg)

namespace {

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

const QString ELLIPSIS = QStringLiteral("\u2026");

// A value within the limit, else its first characters and an ellipsis, as long as the limit.
QString cut(QStringView value)
{
    if (value.size() <= ContentReader::MAX_VALUE_LENGTH)
        return value.toString();
    return value.left(ContentReader::MAX_VALUE_LENGTH - 1).toString() + ELLIPSIS;
}

QString notWellFormed(const QString &why)
{
    return QStringLiteral("not well-formed: ") + why;
}

// Whether a start tag of the bytes holds more than limit attributes, found by a plain scan before
// the XML reader sees them: it counts the '=' outside quotes in each tag, and skips comments,
// CDATA sections, processing instructions, declarations and end tags.
bool tooManyAttributes(const QByteArray &bytes, int limit)
{
    const qsizetype n = bytes.size();
    const char *data = bytes.constData();
    const auto skipPast = [&bytes](qsizetype from, const char *end) {
        const qsizetype at = bytes.indexOf(end, from);
        return at < 0 ? bytes.size() : at + qsizetype(qstrlen(end));
    };
    qsizetype i = bytes.indexOf('<');
    while (i >= 0 && i < n) {
        const QByteArrayView rest(data + i, n - i);
        if (rest.startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.startsWith("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.startsWith("<!") || rest.startsWith("</")) {
            i = skipPast(i + 2, ">");
        } else {
            int count = 0;
            char quote = 0;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                const char c = data[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++count > limit)
                        return true;
                } else if (c == '>') {
                    break;
                }
            }
            i = j + 1;
        }
        if (i < n)
            i = bytes.indexOf('<', i);
    }
    return false;
}

} // namespace

QString ContentReader::trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text.at(begin)))
        ++begin;
    while (end > begin && isXmlSpace(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin).toString();
}

std::optional<ContentDocument> ContentReader::parse(const QByteArray &bytes, QString *error, const QString &root)
{
    const auto fail = [error](const QString &why) -> std::optional<ContentDocument> {
        if (error)
            *error = notWellFormed(why);
        qCDebug(lcContent) << notWellFormed(why);
        return std::nullopt;
    };
    if (bytes.size() > MAX_BYTES)
        return fail(QStringLiteral("document larger than %1 bytes").arg(MAX_BYTES));
    if (tooManyAttributes(bytes, MAX_ATTRIBUTES))
        return fail(QStringLiteral("an element with more than %1 attributes").arg(MAX_ATTRIBUTES));

    ContentDocument result;
    QDomDocument &doc = result.document;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);

    QDomNode current; // the open element; the document node itself exists only once it has one
    int depth = 0;
    QString pending; // plain text since the last markup, trimmed when the run ends
    // Characters of text in each open element so far, the root's first.
    QVarLengthArray<qsizetype, 16> textLength;
    const auto flushText = [&] {
        if (pending.isEmpty())
            return;
        const QString value = trimmed(pending);
        pending.clear();
        if (!value.isEmpty() && depth > 0)
            current.appendChild(doc.createTextNode(value));
    };
    // Counts text towards the open element's and gives the part of it that is kept: the whole
    // text up to the limit; past it the text is cut with an ellipsis, and any later text of the
    // element is dropped (a length past the limit marks the cut).
    const auto keptText = [&](QStringView text) -> QString {
        if (textLength.isEmpty())
            return text.toString();
        qsizetype &length = textLength.last();
        if (length > MAX_VALUE_LENGTH)
            return QString();
        if (length + text.size() <= MAX_VALUE_LENGTH) {
            length += text.size();
            return text.toString();
        }
        const qsizetype room = std::max<qsizetype>(0, MAX_VALUE_LENGTH - length - 1);
        length = MAX_VALUE_LENGTH + 1;
        return text.left(room).toString() + ELLIPSIS;
    };

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            result.encoding = reader.documentEncoding().toString();
            break;
        case QXmlStreamReader::DTD:
            // The formats never declare entities; declared entities are how a small document
            // expands into gigabytes, so a document that declares any is refused.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY")))
                return fail(QStringLiteral("entity declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            return fail(QStringLiteral("unresolved entity reference &%1;").arg(reader.name()));
        case QXmlStreamReader::StartElement: {
            flushText();
            if (++depth > MAX_DEPTH)
                return fail(QStringLiteral("elements nested deeper than %1").arg(MAX_DEPTH));
            if (depth == 1 && !root.isEmpty() && reader.qualifiedName() != root)
                return fail(QStringLiteral("the root element is <%1>, not <%2>").arg(reader.qualifiedName(), root));
            QDomElement element = doc.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes)
                element.setAttribute(a.qualifiedName().toString(), cut(a.value()));
            textLength.append(0);
            if (depth == 1) {
                if (!doc.documentElement().isNull())
                    return fail(QStringLiteral("more than one root element"));
                doc.appendChild(element);
            } else {
                current.appendChild(element);
            }
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText();
            --depth;
            textLength.removeLast();
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters: {
            const bool counted = reader.isCDATA() || !reader.isWhitespace();
            const QString text = counted ? keptText(reader.text()) : reader.text().toString();
            if (reader.isCDATA()) {
                flushText();
                if (depth > 0 && !text.isEmpty())
                    current.appendChild(doc.createCDATASection(text));
            } else {
                pending += text;
            }
            break;
        }
        default: // comments, processing instructions, the end of the document
            break;
        }
    }
    if (reader.hasError())
        return fail(reader.errorString());
    if (doc.documentElement().isNull())
        return fail(QStringLiteral("no root element"));
    return result;
}

QList<QDomElement> ContentReader::children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

QString ContentReader::text(const QDomElement &parent, const QString &childName)
{
    return parent.firstChildElement(childName).text();
}

QStringList ContentReader::texts(const QDomElement &parent, const QString &childName)
{
    QStringList list;
    for (QDomElement e = parent.firstChildElement(childName); !e.isNull(); e = e.nextSiblingElement(childName))
        list.append(e.text());
    return list;
}

QString ContentReader::attribute(const QDomElement &element, const QString &name)
{
    return element.attribute(name);
}

QString ContentReader::decode(const QByteArray &bytes, const QString &encoding)
{
    if (encoding.isEmpty()) {
        // No declaration: UTF-8, or UTF-16/32 when a byte-order mark says so.
        const auto detected = QStringConverter::encodingForData(bytes);
        QStringDecoder decoder(detected.value_or(QStringConverter::Utf8));
        return decoder.decode(bytes);
    }
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}
