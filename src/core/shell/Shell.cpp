/*
 * Lets QML call the layout and picture rules with plain numbers. The header and flag methods turn
 * the stage width into a size class and pass it with the sizes to ShellGeometry, while the picture
 * methods go to PictureFit. No state is kept, so QML has to call again when a size changes.
 */
#include "shell/Shell.h"

#include "shell/PictureFit.h"
#include "shell/ShellGeometry.h"
#include "content/ContentElement.h"
#include "foundation/Paths.h"
#include "foundation/Settings.h"

qreal Shell::logoHeight(qreal stageWidth, qreal ownWidth, qreal ownHeight, qreal buttonsWidth) const
{
    // The own size is the logo picture's; while either side is 0 the height is not limited by the
    // buttons.
    return ShellGeometry::logoHeight(SizeClass::of(stageWidth), QSizeF(ownWidth, ownHeight), stageWidth, buttonsWidth);
}

qreal Shell::logoX(qreal stageWidth) const
{
    return ShellGeometry::logoX(SizeClass::of(stageWidth));
}

QRectF Shell::toggleRect(qreal stageWidth, qreal logoHeight) const
{
    return ShellGeometry::toggleRect(SizeClass::of(stageWidth), stageWidth, logoHeight);
}

QSizeF Shell::headerButtonSize(qreal stageWidth, qreal skinWidth, qreal skinHeight) const
{
    return ShellGeometry::headerButtonSize(SizeClass::of(stageWidth), QSizeF(skinWidth, skinHeight));
}

QRectF Shell::flagRect(qreal stageWidth, qreal stageHeight, qreal skinWidth, qreal skinHeight, bool italian) const
{
    // The class follows from the width alone; the stage height only places the flag vertically.
    return ShellGeometry::flagRect(SizeClass::of(stageWidth), QSizeF(stageWidth, stageHeight),
                                   QSizeF(skinWidth, skinHeight), italian);
}

QUrl Shell::languageBackground() const
{
    return QUrl::fromLocalFile(Settings::packagedPath(Paths::LANGUAGE_BACKGROUND));
}

QVariantList Shell::slideshowItems(const QVariant &news) const
{
    QVariantList pages;
    // A value that holds no list gives no pages. The order of the news is kept.
    for (const QVariant &v : news.toList()) {
        const ContentElement item = ContentElement::fromVariant(v);
        if (!item.isNull() && item.attribute(QStringLiteral("slideshow")) == QLatin1String("true"))
            pages.append(QVariant::fromValue(item));
    }
    return pages;
}

QRectF Shell::fitPicture(qreal pictureWidth, qreal pictureHeight, qreal frameWidth, qreal frameHeight) const
{
    // A picture size of 0 gives a null rectangle.
    return PictureFit::fit(QSizeF(pictureWidth, pictureHeight), QSizeF(frameWidth, frameHeight));
}

QRectF Shell::fitToWidth(qreal pictureWidth, qreal pictureHeight, qreal stageWidth, qreal stageHeight) const
{
    return PictureFit::toWidthCentred(QSizeF(pictureWidth, pictureHeight), QSizeF(stageWidth, stageHeight));
}
