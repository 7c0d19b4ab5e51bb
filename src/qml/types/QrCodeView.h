#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// A QR code of a text, drawn with whole pixels per module so that every phone camera reads it.
class QrCodeView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // False when the text gives no code (empty, or too long).
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged)
    // The code's side in modules, quiet zone included (0 when not valid).
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)
public:
    explicit QrCodeView(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] bool valid() const { return !m_modules.isNull(); }
    [[nodiscard]] int modules() const { return m_modules.width(); }

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    QString m_text;
    QImage m_modules;
};
