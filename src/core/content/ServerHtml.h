#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QString>

// Text from the content server that is shown as simple HTML (a store's description, directory
// labels, news and the text pages). The server is reached over plain HTTP, so its markup may be
// rewritten on the way: what is drawn must load no picture of its own choosing (a local file, a
// picture of any size). The markup is therefore rebuilt rather than filtered: only the tags the
// text renderer draws with are written out again, each in a plain form with its few attributes;
// every other tag (img among them) and every comment is dropped, and any other "<", ">" or "&" is
// written as text. The result never holds a tag the renderer would load something for, whatever
// pieces the input is made of, and the renderer reads it in one pass exactly as written. Links
// stay; they open through LinkOpener, and the text renderer bounds font sizes by itself.
class ServerHtml : public QObject, public Singleton<ServerHtml>
{
    Q_OBJECT
public:
    // The markup as the text renderer may read it: b, strong, i, u, s, del, br, p, h1 to h6, pre,
    // ol, ul, li, a (href) and font (color, size) kept; other tags dropped; a "<" that opens no
    // tag, and a ">" outside one, as text; character references the renderer does not know
    // ("&#038;", "&#8364;") read as their characters; an "&" that starts no reference ("H&M")
    // as text.
    Q_INVOKABLE [[nodiscard]] static QString styled(const QString &html);

private:
    friend class Singleton<ServerHtml>;
    ServerHtml() = default;
};
