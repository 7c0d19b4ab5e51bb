#pragma once

#include <QFont>
#include <QObject>
#include <QString>

// How one text part of a control is drawn: the resolved font (bold, pixel size already scaled to the
// display's density), its line spacing, alignment and whether its text is read as HTML.
class TextStyle
{
    Q_GADGET
    Q_PROPERTY(bool defined MEMBER defined)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(int designSize MEMBER designSize)
    // The resolved font, as QML reads it.
    Q_PROPERTY(QString fontFamily READ fontFamily)
    Q_PROPERTY(int pixelSize READ pixelSize)
    Q_PROPERTY(bool bold READ bold)
    Q_PROPERTY(int leading MEMBER leading)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment)
    Q_PROPERTY(bool html MEMBER html)
public:
    // False for a part the theme says nothing about: the control keeps its stock text.
    bool defined = false;
    // The theme's family name ("FuturaCondensed", ...) and size before scaling.
    QString family;
    int designSize = 0;
    QFont font;
    // Extra space between lines in pixels (negative tightens), already scaled.
    int leading = 0;
    // A Qt::AlignmentFlag for the horizontal direction.
    int horizontalAlignment = Qt::AlignLeft;
    bool html = false;

    [[nodiscard]] QString fontFamily() const { return font.family(); }
    [[nodiscard]] int pixelSize() const { return font.pixelSize(); }
    [[nodiscard]] bool bold() const { return font.bold(); }

    bool operator==(const TextStyle &) const = default;
};
