#pragma once

#include "foundation/Singleton.h"

#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QVariantList>

// The shell screens' rules as QML reads them: where the header and the language screen put their
// pieces in each size class, the carousel's pages and how a picture fits its frame.
class Shell : public QObject, public Singleton<Shell>
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] qreal logoHeight(qreal stageWidth, qreal ownWidth, qreal ownHeight,
                                               qreal buttonsWidth) const;
    Q_INVOKABLE [[nodiscard]] qreal logoX(qreal stageWidth) const;
    Q_INVOKABLE [[nodiscard]] QRectF toggleRect(qreal stageWidth, qreal logoHeight) const;
    Q_INVOKABLE [[nodiscard]] QSizeF headerButtonSize(qreal stageWidth, qreal skinWidth, qreal skinHeight) const;
    Q_INVOKABLE [[nodiscard]] QRectF flagRect(qreal stageWidth, qreal stageHeight, qreal skinWidth,
                                              qreal skinHeight, bool italian) const;

    // The language screen's packaged background picture.
    Q_INVOKABLE [[nodiscard]] QUrl languageBackground() const;

    // The news items that the home carousel shows: those whose slideshow attribute is exactly "true".
    Q_INVOKABLE [[nodiscard]] QVariantList slideshowItems(const QVariant &news) const;

    // Where a loaded picture goes in its frame (the carousel's rule) and across the stage (the
    // language screen's background).
    Q_INVOKABLE [[nodiscard]] QRectF fitPicture(qreal pictureWidth, qreal pictureHeight, qreal frameWidth,
                                                qreal frameHeight) const;
    Q_INVOKABLE [[nodiscard]] QRectF fitToWidth(qreal pictureWidth, qreal pictureHeight, qreal stageWidth,
                                                qreal stageHeight) const;
};
