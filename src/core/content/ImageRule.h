#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QString>
#include <QUrl>

// Chooses where a picture named by a content document is loaded from: the content server while
// online; offline, the disk cache's copy of a picture seen online, else the stored or packaged
// copy under "local". Addresses come from the server,
// so only addresses under the configured origin map to local copies, and only to files inside the
// storage and packaged directories.
class ImageRule : public QObject, public Singleton<ImageRule>
{
    Q_OBJECT
public:
    enum class Kind {
        News,    // online: the address; offline: the stored copy, else the packaged one
        Store,   // online: the address URI-encoded; offline: the packaged copy of the encoded path
        Gallery, // online: the address; offline: the packaged copy only
    };
    Q_ENUM(Kind)

    // The source for a picture placed now; reads the session's connectivity on every call.
    // An empty URL means there is nothing to load.
    Q_INVOKABLE [[nodiscard]] QUrl newsSource(const QString &address) const;
    Q_INVOKABLE [[nodiscard]] QUrl storeSource(const QString &address) const;
    Q_INVOKABLE [[nodiscard]] QUrl gallerySource(const QString &address) const;
    // A picture that a packaged document names by its path in the packaged directory ("/data/x.jpg",
    // the leading "/" being that directory's root): the file there, whatever the connectivity, or an
    // empty URL when there is no such file or the path would leave the directory.
    Q_INVOKABLE [[nodiscard]] static QUrl packagedSource(const QString &path);

    // The copy of a picture this rule chose (`source`: what newsSource, storeSource, gallerySource or
    // packagedSource gave) that is sharp drawn in a frame of frameWidth × frameHeight device pixels,
    // the picture fitted into it or (fitted false) stretched over it; the choice is PictureScale's.
    // A packaged or stored picture takes its 2× or 3× copy from beside it (or, packaged, from the
    // picture-variants folder), never from outside those folders; a web picture, the copy's address
    // on the same host unless that host was found to lack copies this session (offline, only a copy
    // the disk cache holds). The picture's own size is read from its file or the disk cache, else
    // pictureWidth × pictureHeight (what the view has loaded) stands in; unknown, no copy is taken.
    // Gives `source` itself when no copy is needed or there is none, and empty for no source.
    Q_INVOKABLE [[nodiscard]] QUrl sharpSource(const QUrl &source, qreal frameWidth, qreal frameHeight,
                                               bool fitted = true, qreal pictureWidth = 0,
                                               qreal pictureHeight = 0) const;
    // The source size to give Qt's image element for the picture `shown` (what sharpSource gave),
    // drawn in a frame of frameWidth × frameHeight item units on a screen of that pixel ratio: the
    // pixels it is drawn at, or its own where it is hardly larger (PictureScale::decodeSize), in the
    // element's units for a source size: pixels, divided by the ratio Qt takes a local file at (a
    // "@2x" copy, or the copy it loads beside a picture on a screen of a ratio above 1), since the
    // element multiplies the size by that ratio. The picture's size is read from the file Qt loads
    // or the disk cache; not known, the frame's pixels.
    Q_INVOKABLE [[nodiscard]] QSizeF decodeSize(const QUrl &shown, qreal frameWidth, qreal frameHeight,
                                                bool fitted = true, qreal pixelRatio = 1) const;
    // A copy that sharpSource gave could not be loaded (missing, or any failure): its host is not
    // asked for copies again this session; the view shows `source` instead.
    Q_INVOKABLE void copyMissing(const QUrl &copy);
    // Whether copies are still asked of that address's host.
    [[nodiscard]] bool asksForCopies(const QUrl &url) const;

    // The rule itself, for a given connectivity.
    [[nodiscard]] static QUrl source(const QString &address, Kind kind, bool online);
    // The standard encoding of a whole URI: everything but letters, digits, the reserved characters
    // and the unreserved marks becomes the percent-encoded bytes of its UTF-8 form.
    [[nodiscard]] static QString encodeUri(const QString &address);
    // "local" + the path part of an address under the configured origin, decoded, or an empty
    // string when the address is not under the origin or its path would leave "local".
    [[nodiscard]] static QString localPath(const QString &address);
    // The same relative path with the address's percent-encoding kept as written, or empty when
    // the decoded path is refused.
    [[nodiscard]] static QString literalLocalPath(const QString &address);

private:
    friend class Singleton<ImageRule>;
    ImageRule() = default;
};
