// The image rule on any picture address, for every kind of picture, online and offline: online it
// yields a web address or nothing, offline a file inside the packaged or storage folder or nothing.
#include "FuzzSupport.h"
#include "content/ImageRule.h"

#include <QFileInfo>

VENDOLO_FUZZ_TARGET
{
    const QString address = QString::fromUtf8(bytes);
    for (const ImageRule::Kind kind : {ImageRule::Kind::News, ImageRule::Kind::Store, ImageRule::Kind::Gallery}) {
        for (const bool online : {true, false}) {
            const QUrl source = ImageRule::source(address, kind, online);
            if (source.isEmpty())
                continue;
            const QString scheme = source.scheme();
            if (online && scheme != QLatin1String("http") && scheme != QLatin1String("https"))
                __builtin_trap();
            if (!online) {
                const QString file = QFileInfo(source.toLocalFile()).canonicalFilePath();
                const QString packaged = QFileInfo(Settings::packagedDir()).canonicalFilePath() + QLatin1Char('/');
                const QString storage = QFileInfo(FileManager::instance()->folder()).absoluteFilePath() + QLatin1Char('/');
                if (!source.isLocalFile() || (!file.startsWith(packaged) && !file.startsWith(storage)))
                    __builtin_trap();
            }
        }
    }
    const QString local = ImageRule::localPath(address);
    if (!local.isEmpty() && !local.startsWith(QLatin1String("local/")))
        __builtin_trap();
    (void)ImageRule::literalLocalPath(address);
    (void)ImageRule::encodeUri(address);
}
