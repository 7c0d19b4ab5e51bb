// The content reader on any bytes, as a content document and as the start-up link (any root); a
// document it accepts is walked as the feeds and screens walk it, and holds no value past the limit.
#include "FuzzSupport.h"
#include "content/ContentElement.h"
#include "content/ContentReader.h"

namespace {

// An accepted document holds no value longer than the reader's limit: longer ones are cut.
void checkLengths(const QDomElement &e)
{
    const QDomNamedNodeMap attributes = e.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        if (attributes.item(i).nodeValue().size() > ContentReader::MAX_VALUE_LENGTH)
            __builtin_trap();
    }
    qsizetype text = 0;
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText() || n.isCDATASection())
            text += n.nodeValue().size();
    }
    if (text > ContentReader::MAX_VALUE_LENGTH)
        __builtin_trap();
}

void walk(const QDomElement &parent, int depth)
{
    // The reader caps nesting, so this recursion is bounded.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        checkLengths(e);
        const ContentElement element(e);
        (void)element.text(QStringLiteral("name"));
        (void)element.attribute(QStringLiteral("id"));
        (void)ContentReader::texts(e, QStringLiteral("image"));
        if (depth < ContentReader::MAX_DEPTH)
            walk(e, depth + 1);
    }
}

} // namespace

VENDOLO_FUZZ_TARGET
{
    for (const QString &root : {ContentReader::ROOT, QString()}) {
        const auto document = ContentReader::parse(bytes, nullptr, root);
        if (!document)
            continue;
        walk(document->root(), 1);
        (void)ContentReader::decode(bytes, document->encoding);
    }
}
