#pragma once

#include "foundation/Singleton.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcTextures)

// Finds the picture behind a texture name. Every texture is an SVG under <root>/icons/ named as the
// texture with each character outside [A-Za-z0-9._-] replaced by "_"; its width and height
// attributes are the texture's size in points. Spinner frames sit in <root>/spinner/<look>/.
class Textures : public QObject, public Singleton<Textures>
{
    Q_OBJECT
public:
    // The app's art, packaged with the QML module.
    static inline const QString DEFAULT_ROOT = QStringLiteral(":/qt/qml/Vendolo/graphics");
    static inline const QString STANDARD_LOOK = QStringLiteral("standard");
    static inline const QString DARK_LOOK = QStringLiteral("dark");
    // Every spinner frame's name starts with this; the frames play in name order.
    static inline const QString SPINNER_FRAME_PREFIX = QStringLiteral("cycle1_stage istanza 100");

    using QObject::QObject;

    // Where the art is read from (tests point it at a folder of their own); clears what is cached.
    static void setRoot(const QString &root);
    [[nodiscard]] static QString root();

    // The file name of a texture's picture.
    [[nodiscard]] static QString fileName(const QString &texture);
    [[nodiscard]] static QString filePath(const QString &texture);
    [[nodiscard]] static bool exists(const QString &texture);
    // The picture's URL; empty when there is no such picture, so that nothing tries to load it.
    Q_INVOKABLE [[nodiscard]] static QUrl url(const QString &texture);
    // The texture's size in points; invalid when there is no such picture.
    Q_INVOKABLE [[nodiscard]] static QSizeF size(const QString &texture);
    // The frames of the spinner in a look, in name order, as URLs.
    Q_INVOKABLE [[nodiscard]] static QStringList spinnerFrames(const QString &look);

    // The width and height attributes of an SVG file; invalid when missing or unreadable.
    [[nodiscard]] static QSizeF svgSize(const QString &filePath);
    // The textures the theme and the screens take by name (skins, backgrounds, pictures).
    [[nodiscard]] static QStringList themeTextures();

private:
    [[nodiscard]] static QString urlOfPath(const QString &path);
};
