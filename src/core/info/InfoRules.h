#pragma once

#include "foundation/Singleton.h"
#include "info/TextPage.h"

#include <QColor>
#include <QObject>
#include <QString>

// The layout and text rules of the text pages and of the loyalty-card page, for their QML views.
// Heights are in stage units; sizeClass is a SizeClass::Class.
class InfoRules : public QObject, public Singleton<InfoRules>
{
    Q_OBJECT
    Q_PROPERTY(qreal columnPadding READ columnPadding CONSTANT)
    Q_PROPERTY(qreal columnGap READ columnGap CONSTANT)
public:
    // Space between the column's bottom and the stage's, beyond the headers and the button.
    static constexpr qreal COLUMN_BOTTOM_MARGIN = 30;
    // The column is this much narrower than the screen.
    static constexpr qreal COLUMN_INSET = 20;
    // The column's inner margin on every side, and the gap between its entries.
    static constexpr qreal COLUMN_PADDING = 20;
    static constexpr qreal COLUMN_GAP = 10;
    // How far below the sub-header the column starts on a page without the social button.
    static constexpr qreal COLUMN_OFFSET_WITHOUT_BUTTON = 10;
    // Texts and the map picture are this much narrower than the screen.
    static constexpr qreal ENTRY_INSET = 40;
    // The map picture's own proportions.
    static constexpr int MAP_PICTURE_WIDTH = 745;
    static constexpr int MAP_PICTURE_HEIGHT = 609;
    // The social button's height by class, and its icon's side in the small class.
    static constexpr qreal SMALL_SOCIAL_BUTTON_HEIGHT = 60;
    static constexpr qreal SOCIAL_BUTTON_HEIGHT = 100;
    static constexpr qreal SMALL_SOCIAL_ICON_SIDE = 50;
    // A text block whose size cannot be read as a positive number is drawn at the body size; any
    // other size is held within these bounds, so that no document draws a text beyond the page or
    // too small to read.
    static constexpr int DEFAULT_TEXT_SIZE = 28;
    static constexpr int MIN_TEXT_SIZE = 8;
    static constexpr int MAX_TEXT_SIZE = 96;
    // The loyalty-card page's sub-header, in every size class.
    static constexpr qreal CARD_HEADER_HEIGHT = 130;

    using QObject::QObject;

    [[nodiscard]] static qreal columnPadding() { return COLUMN_PADDING; }
    [[nodiscard]] static qreal columnGap() { return COLUMN_GAP; }

    Q_INVOKABLE [[nodiscard]] static TextPage page(const QString &screenId) { return TextPage::of(screenId); }

    Q_INVOKABLE [[nodiscard]] static qreal subHeaderHeight(int sizeClass, qreal scale = 1);
    // 0 on a page without the button.
    Q_INVOKABLE [[nodiscard]] static qreal socialButtonHeight(int sizeClass, bool socialButton);
    // The icon's side in the button; 0 where it keeps its own size.
    Q_INVOKABLE [[nodiscard]] static qreal socialIconSide(int sizeClass);
    // Where the white page and the column start, from the top of the screen (under the top header).
    Q_INVOKABLE [[nodiscard]] static qreal pageTop(int sizeClass, bool socialButton, qreal scale = 1);
    Q_INVOKABLE [[nodiscard]] static qreal columnTop(int sizeClass, bool socialButton, qreal scale = 1);
    // The column's width and height on a stage of that size.
    Q_INVOKABLE [[nodiscard]] static qreal columnWidth(qreal stageWidth);
    Q_INVOKABLE [[nodiscard]] static qreal columnHeight(qreal stageHeight, int sizeClass, bool socialButton,
                                                        qreal scale = 1);
    // The width of a text block and of the map picture, and the picture's height for its width.
    Q_INVOKABLE [[nodiscard]] static qreal entryWidth(qreal stageWidth);
    Q_INVOKABLE [[nodiscard]] static qreal mapPictureHeight(qreal width);

    // A text block's pixel size: its design size times the page's text scale, in whole pixels.
    Q_INVOKABLE [[nodiscard]] static int textPixelSize(int designSize, qreal textScale);
    // The design size of a `size` attribute ("28"), within MIN_TEXT_SIZE..MAX_TEXT_SIZE.
    [[nodiscard]] static int designSize(const QString &size);
    // The colour of a `color` attribute ("0x7E1325"); black when it cannot be read.
    [[nodiscard]] static QColor textColor(const QString &color);
    // A text's HTML as the page shows it: the server's HTML with its pictures taken out, so that
    // it can never draw a local file or an outside picture.
    [[nodiscard]] static QString pageHtml(const QString &html);

    Q_INVOKABLE [[nodiscard]] static qreal cardHeaderHeight() { return CARD_HEADER_HEIGHT; }
    Q_INVOKABLE [[nodiscard]] static qreal cardListWidth(qreal stageWidth) { return entryWidth(stageWidth); }

    // The configured outside links, read when they are opened.
    Q_INVOKABLE [[nodiscard]] static QString socialPageUrl();
    Q_INVOKABLE [[nodiscard]] static QString mapServiceUrl();
};
