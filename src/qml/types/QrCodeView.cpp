/*
 * Builds the module image once per text change in setText(); paint() only enlarges and centres it.
 */
#include "QrCodeView.h"

#include "platform/QrCode.h"

#include <QPainter>

QrCodeView::QrCodeView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCodeView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_modules = QrCode::modules(text);
    emit textChanged();
    update();
}

void QrCodeView::paint(QPainter *painter)
{
    if (m_modules.isNull())
        return;
    const int side = int(qMin(width(), height()));
    // Whole pixels per module: side 100 with 29 modules gives scale 3, drawn 87 and a 6 pixel
    // offset.
    const int scale = qMax(1, side / m_modules.width());
    const int drawn = scale * m_modules.width();
    const QRect target((int(width()) - drawn) / 2, (int(height()) - drawn) / 2, drawn, drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, m_modules);
}
