#pragma once

#include "app/Singleton.h"

#include <QObject>
#include <QString>

// Text from the content server that is shown as simple HTML (a store's description, directory
// labels with character references). The server is reached over plain HTTP, so its markup may be
// rewritten on the way: what is drawn must load no picture of its own choosing (a local file, a
// picture of any size), so every img tag is taken out. Links stay; they open through LinkOpener,
// and the text renderer bounds font sizes by itself.
class ServerHtml : public QObject, public Singleton<ServerHtml>
{
    Q_OBJECT
public:
    // The markup without its img tags (in any letter case, attributes quoted or not, a tag left
    // open at the end included).
    Q_INVOKABLE [[nodiscard]] static QString styled(const QString &html);

private:
    friend class Singleton<ServerHtml>;
    ServerHtml() = default;
};
