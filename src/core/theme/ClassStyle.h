#pragma once

#include "theme/TextStyle.h"

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the theme sets on one control class: the stock look it starts from, its skin, sizes, the
// parts it creates and the style of each text part. Sizes and fonts are already scaled where the
// theme scales them.
class ClassStyle
{
    Q_GADGET
    Q_PROPERTY(QString className MEMBER className)
    Q_PROPERTY(bool known MEMBER known)
    Q_PROPERTY(QString stock MEMBER stock)
    Q_PROPERTY(QString skin MEMBER skin)
    // The fixed size (0 where none) and the minimum size, as QML reads them.
    Q_PROPERTY(qreal width READ width)
    Q_PROPERTY(qreal height READ height)
    Q_PROPERTY(qreal minWidth READ minWidth)
    Q_PROPERTY(qreal minHeight READ minHeight)
    Q_PROPERTY(qreal padding MEMBER padding)
    Q_PROPERTY(QString background MEMBER background)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int separatorWidth MEMBER separatorWidth)
    Q_PROPERTY(QString scaleProperty MEMBER scaleProperty)
    Q_PROPERTY(QVariantMap textures MEMBER textures)
    Q_PROPERTY(QVariantMap children MEMBER children)
    Q_PROPERTY(QStringList textParts READ textParts)
public:
    // The stock looks an entry can start from.
    static inline const QString STOCK_BUTTON = QStringLiteral("button");
    static inline const QString STOCK_LIST_ROW = QStringLiteral("listRow");
    static inline const QString STOCK_HEADER = QStringLiteral("header");
    // The background value of a header drawn in one solid colour.
    static inline const QString SOLID = QStringLiteral("solid");

    QString className;
    // False for a class the theme does not name: every other field is empty.
    bool known = false;
    // "" (no stock look), STOCK_BUTTON, STOCK_LIST_ROW or STOCK_HEADER.
    QString stock;
    // The texture used for the normal, pressed and hover skins alike.
    QString skin;
    // A fixed size in stage units; invalid when the control takes its skin's or content's size.
    QSizeF size;
    QSizeF minSize;
    qreal padding = 0;
    // A texture stretched behind the control, SOLID, or "".
    QString background;
    // A texture shown to the right of the label.
    QString icon;
    // Width of the thin vertical separator the theme creates, 0 for none.
    int separatorWidth = 0;
    // The property through which the control receives the theme's scale ("scale", "textScale"), or "".
    QString scaleProperty;
    // Image parts the theme creates, part name -> texture.
    QVariantMap textures;
    // Child controls the theme creates, part name -> their class.
    QVariantMap children;
    QHash<QString, TextStyle> texts;

    // The style of a text part; an undefined style for a part the theme does not set.
    Q_INVOKABLE [[nodiscard]] TextStyle text(const QString &part) const { return texts.value(part); }
    // The texture of an image part the theme creates; "" for none.
    Q_INVOKABLE [[nodiscard]] QString texture(const QString &part) const { return textures.value(part).toString(); }
    [[nodiscard]] qreal width() const { return size.isValid() ? size.width() : 0; }
    [[nodiscard]] qreal height() const { return size.isValid() ? size.height() : 0; }
    [[nodiscard]] qreal minWidth() const { return minSize.isValid() ? minSize.width() : 0; }
    [[nodiscard]] qreal minHeight() const { return minSize.isValid() ? minSize.height() : 0; }
    [[nodiscard]] QStringList textParts() const
    {
        QStringList parts = texts.keys();
        parts.sort();
        return parts;
    }
};
