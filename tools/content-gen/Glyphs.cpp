/*
 * Keeps a table of SVG fragments by name and paints them in a requested colour. svg looks up a
 * fragment, puts the colour in place of its marker and wraps the result in a complete SVG
 * document; draw has that document parsed and rendered into a rectangle. Transparency takes a
 * separate path: svg writes the colour without alpha, and draw applies the alpha as painter
 * opacity. The table is the sole shared state and is not changed after it is built.
 */
#include "Glyphs.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// "C" stands for the colour. Shapes are filled unless they say otherwise.
const QHash<QString, const char *> &shapes()
{
    // Built on the first call and kept until the program ends; the values point to string
    // literals, so nothing has to be freed. A new fragment must use coordinates from 0 to 24 and
    // write its colour as exactly "C" in double quotes. It must not contain a closing parenthesis
    // followed directly by a double quote, as in transform="rotate(45)", because that ends the raw
    // string.
    static const QHash<QString, const char *> table{
        {"dress", R"(<path fill="C" d="M9 2h2v2h2V2h2v3l-1.5 3L19 21H5L10.5 8 9 5z"/>)"},
        {"shirt", R"(<path fill="C" d="M8 3l4 2.5L16 3l5 3-2 4.5-2.5-1V21h-9V9.5L5 10.5 3 6z"/>)"},
        {"balloon", R"(<ellipse fill="C" cx="12" cy="8.5" rx="6" ry="7"/><path fill="C" d="M11 15.5h2l.6 1.5h-3.2z"/><path fill="none" stroke="C" stroke-width="1.2" d="M12 17c-1.5 1.5 1.5 2.5 0 5"/>)"},
        {"shoe", R"(<path fill="C" d="M2 14.5C2 11 3 7 4.5 7c1 2.5 3.5 4 7 4l5 1.8c3.5 1 5.5 1.6 5.5 4.2v2H2z"/><rect fill="C" x="2" y="19.5" width="20" height="1.6" rx=".8"/>)"},
        {"gem", R"(<path fill="C" d="M6.5 3h11L22 9 12 21 2 9z"/><path fill="none" stroke="#ffffff" stroke-opacity=".55" stroke-width=".9" d="M2 9h20M8.5 3 7 9l5 12 5-12-1.5-6"/>)"},
        {"drop", R"(<path fill="C" d="M12 2c4 5.5 7 9 7 13a7 7 0 0 1-14 0c0-4 3-7.5 7-13z"/><path fill="#ffffff" fill-opacity=".45" d="M8.5 14.5a3.5 3.5 0 0 0 3 3.4v1.4a4.9 4.9 0 0 1-4.4-4.8z"/>)"},
        {"glasses", R"(<g fill="none" stroke="C" stroke-width="2"><circle cx="6.5" cy="14" r="4"/><circle cx="17.5" cy="14" r="4"/><path d="M10.5 13.5c1-1 2-1 3 0M2.5 13 4 7M21.5 13 20 7"/></g>)"},
        {"ball", R"(<circle fill="C" cx="12" cy="12" r="9.5"/><g fill="none" stroke="#ffffff" stroke-opacity=".8" stroke-width="1.3"><path d="M2.5 12h19M12 2.5v19"/><path d="M5.2 5.2c3.5 3.5 3.5 10.1 0 13.6M18.8 5.2c-3.5 3.5-3.5 10.1 0 13.6"/></g>)"},
        {"bolt", R"(<path fill="C" d="M13.5 2 4 14h7l-1.5 8L20 10h-7z"/>)"},
        {"house", R"(<path fill="C" d="M12 3l9.5 8.5H18.5V21h-4.5v-6h-4v6H5.5v-9.5H2.5z"/>)"},
        {"book", R"(<path fill="C" d="M3 4.5h6.5c1.5 0 2.5 1 2.5 2.5v14c0-1-1-1.8-2.2-1.8H3zM21 4.5h-6.5c-1.5 0-2.5 1-2.5 2.5v14c0-1 1-1.8 2.2-1.8H21z"/>)"},
        {"leaf", R"(<path fill="C" d="M4.5 19.5C4.5 9.5 11 4 20.5 3.5 20.5 13 14.5 19.5 4.5 19.5z"/><path fill="none" stroke="#ffffff" stroke-opacity=".7" stroke-width="1.2" d="M4.5 19.5 15 9"/>)"},
        {"key", R"(<circle fill="none" stroke="C" stroke-width="2.4" cx="7.5" cy="12" r="4.3"/><path fill="C" d="M11.5 10.8h10.5v2.4h-2v3h-2.4v-3h-1.6v2h-2.4v-2h-2.1z"/>)"},
        {"heart", R"(<path fill="C" d="M12 21 3.8 12.8A5 5 0 0 1 12 6.4a5 5 0 0 1 8.2 6.4z"/>)"},
        {"bag", R"(<path fill="none" stroke="C" stroke-width="1.8" d="M8.5 9V6.5a3.5 3.5 0 0 1 7 0V9"/><path fill="C" d="M4.5 8.5h15L18.5 21h-13z"/>)"},
        {"star", R"(<path fill="C" d="M12 2.2l2.9 6.4 7 .7-5.3 4.7 1.6 6.9L12 17.3 5.8 20.9l1.6-6.9L2.1 9.3l7-.7z"/>)"},
        {"fork", R"(<path fill="C" d="M6 2h1v6.5h1V2h1v6.5h1V2h1v7.5a2.5 2.5 0 0 1-2 2.5V22H8V12a2.5 2.5 0 0 1-2-2.5zM17.5 2C15.5 2 14 5 14 9.5h2.3V22h1.7V2z"/>)"},
        {"cup", R"(<path fill="C" d="M4 8h13v6a5.5 5.5 0 0 1-5.5 5.5h-2A5.5 5.5 0 0 1 4 14z"/><path fill="none" stroke="C" stroke-width="1.8" d="M17 10h1.5a2.5 2.5 0 0 1 0 5H16.5"/><rect fill="C" x="3" y="20.5" width="16" height="1.5" rx=".7"/><path fill="none" stroke="C" stroke-width="1.2" d="M8 2.5c-1 1.3 1 2.2 0 3.8M12 2.5c-1 1.3 1 2.2 0 3.8"/>)"},
        {"note", R"(<path fill="C" d="M9 4.5 20 2v13.5a3 3 0 1 1-2-2.8V6.2l-7 1.6v10a3 3 0 1 1-2-2.8z"/>)"},
        {"watch", R"(<path fill="C" d="M8.5 2h7l.8 4.2H7.7zM8.5 22h7l.8-4.2H7.7z"/><circle fill="C" cx="12" cy="12" r="6.5"/><path fill="none" stroke="#ffffff" stroke-width="1.4" d="M12 8.5V12l2.5 1.6"/>)"},
        {"headphones", R"(<path fill="none" stroke="C" stroke-width="2.2" d="M4 15v-3a8 8 0 0 1 16 0v3"/><rect fill="C" x="2.5" y="13" width="5" height="8" rx="2"/><rect fill="C" x="16.5" y="13" width="5" height="8" rx="2"/>)"},
        {"gift", R"(<rect fill="C" x="3" y="9" width="18" height="12" rx="1.2"/><rect fill="#ffffff" fill-opacity=".75" x="10.8" y="9" width="2.4" height="12"/><path fill="none" stroke="C" stroke-width="1.8" d="M12 8.5C9 3 5.5 5 7 8.5M12 8.5c3-5.5 6.5-3.5 5 0"/>)"},
        {"candle", R"(<rect fill="C" x="8" y="10" width="8" height="11" rx="1.2"/><path fill="C" d="M12 2.5c2 2.5 2.5 4 2.5 5a2.5 2.5 0 0 1-5 0c0-1 .5-2.5 2.5-5z"/>)"},
        {"bear", R"(<circle fill="C" cx="6.5" cy="5.5" r="2.6"/><circle fill="C" cx="17.5" cy="5.5" r="2.6"/><circle fill="C" cx="12" cy="10" r="6"/><ellipse fill="C" cx="12" cy="18.5" rx="6.5" ry="4"/><ellipse fill="#ffffff" fill-opacity=".5" cx="12" cy="12" rx="2.4" ry="1.7"/>)"},
        {"scarf", R"(<path fill="C" d="M5 4c4 2 10 2 14 0l-1 5c-4 1.5-8 1.5-12 0z"/><path fill="C" d="M13 9.5h4.5l1.5 11.5h-4z"/><path fill="none" stroke="#ffffff" stroke-opacity=".6" stroke-width="1" d="M15 19v2.5M17 19v2.5"/>)"},
        {"wallet", R"(<rect fill="C" x="2.5" y="6" width="19" height="13" rx="2"/><rect fill="#ffffff" fill-opacity=".55" x="14" y="10.5" width="7.5" height="4.5" rx="1"/>)"},
        {"film", R"(<rect fill="C" x="3" y="5" width="18" height="14" rx="1.5"/><g fill="#ffffff" fill-opacity=".8"><rect x="4.5" y="6.5" width="2" height="2"/><rect x="4.5" y="11" width="2" height="2"/><rect x="4.5" y="15.5" width="2" height="2"/><rect x="17.5" y="6.5" width="2" height="2"/><rect x="17.5" y="11" width="2" height="2"/><rect x="17.5" y="15.5" width="2" height="2"/></g>)"},
        {"pizza", R"(<path fill="C" d="M12 22 3 5.5C8.5 2.5 15.5 2.5 21 5.5z"/><g fill="#ffffff" fill-opacity=".6"><circle cx="10" cy="8.5" r="1.5"/><circle cx="14.5" cy="10" r="1.4"/><circle cx="12" cy="14.5" r="1.3"/></g>)"},
        {"cart", R"(<path fill="none" stroke="C" stroke-width="1.9" d="M2 3.5h3l2.4 11h11L21 7H6"/><circle fill="C" cx="9" cy="19" r="1.8"/><circle fill="C" cx="17" cy="19" r="1.8"/>)"},
    };
    return table;
}

} // namespace

namespace Glyphs {

// The result is a standalone document. The alpha of the colour is lost here, so a caller other
// than draw has to apply it itself.
QByteArray svg(const QString &name, const QColor &color)
{
    // An unknown name falls back to the star, which therefore has to stay in the table: without it
    // the lookup would yield a null pointer and the picture would be empty. The byte array holds
    // its own copy, so the replacement below leaves the table unchanged.
    QByteArray body = shapes().value(name, shapes().value(QStringLiteral("star")));
    // The quotes belong to the pattern because a bare C is also the curve command in path data, as
    // in the leaf's "C4.5 9.5". For pure red, fill="C" becomes fill="#ff0000"; white highlights
    // carry their own colour and stay white.
    body.replace("\"C\"", ("\"" + color.name(QColor::HexRgb) + "\"").toLatin1());
    return QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">") + body
        + QByteArrayLiteral("</svg>");
}

// The 24 x 24 view box is mapped onto the given box, so a square box keeps the proportions; a side
// of 48 doubles every coordinate.
void draw(QPainter &painter, const QString &name, const QRectF &box, const QColor &color)
{
    // The document is built and parsed anew on each call; nothing is cached between calls.
    QSvgRenderer renderer(svg(name, color));
    painter.save();
    // Multiplied with the opacity already set, so a caller's own fading is kept: alpha 230 is
    // about 0.9, and on a painter at 0.5 the glyph is drawn at about 0.45. It covers the white
    // highlights as well.
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, box);
    // Without this the reduced opacity would carry over to whatever the caller draws next.
    painter.restore();
}

} // namespace Glyphs
