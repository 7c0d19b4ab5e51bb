// The content reader on any bytes, as a content document and as the start-up link (any root); a
// document it accepts is walked as the feeds and screens walk it.
#include "FuzzSupport.h"
#include "content/ContentElement.h"
#include "content/ContentReader.h"

namespace {

void walk(const QDomElement &parent, int depth)
{
    // The reader caps nesting, so this recursion is bounded.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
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
