#pragma once

#include "foundation/Singleton.h"

#include <QObject>

// The layout of a news row by size class.
class NewsRules : public QObject, public Singleton<NewsRules>
{
    Q_OBJECT
public:
    // Where the stock list row puts its label, and how far further left a news row puts its date.
    static constexpr qreal STOCK_LABEL_LEFT = 20;
    static constexpr qreal DATE_SHIFT = 14;
    // A row is its title plus this much; the separator stands this far left of the title column.
    static constexpr qreal ROW_EXTRA_HEIGHT = 20;
    static constexpr qreal SEPARATOR_GAP = 10;

    using QObject::QObject;

    // The title column's left edge and width in a row of a size class.
    Q_INVOKABLE [[nodiscard]] static qreal titleLeft(int sizeClass);
    Q_INVOKABLE [[nodiscard]] static qreal titleWidth(int sizeClass, qreal rowWidth);
    Q_INVOKABLE [[nodiscard]] static qreal separatorX(int sizeClass) { return titleLeft(sizeClass) - SEPARATOR_GAP; }
    Q_INVOKABLE [[nodiscard]] static qreal dateX() { return STOCK_LABEL_LEFT - DATE_SHIFT; }
    // A row's height: its title plus ROW_EXTRA_HEIGHT. On a large stage the rows of a short list
    // share the list's height (count rows in listHeight), up to twice that, so that the page is
    // used rather than left empty below a few thin rows.
    Q_INVOKABLE [[nodiscard]] static qreal rowHeight(qreal titleHeight, int sizeClass = 0, qreal listHeight = 0,
                                                     int count = 0);
};
