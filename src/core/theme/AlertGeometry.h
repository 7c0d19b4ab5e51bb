#pragma once

#include <QObject>
#include <QRectF>

// Where the message box puts its panel, message and OK button, relative to its own origin, which
// the pop-up places at the centre of the screen. The panel keeps its size whatever the message.
class AlertGeometry
{
    Q_GADGET
    Q_PROPERTY(qreal panelX READ panelX)
    Q_PROPERTY(qreal panelY READ panelY)
    Q_PROPERTY(qreal panelWidth READ panelWidth)
    Q_PROPERTY(qreal panelHeight READ panelHeight)
    Q_PROPERTY(qreal messageX READ messageX)
    Q_PROPERTY(qreal messageY READ messageY)
    Q_PROPERTY(qreal messageWidth READ messageWidth)
    Q_PROPERTY(qreal messageHeight READ messageHeight)
    Q_PROPERTY(qreal okButtonX READ okButtonX)
    Q_PROPERTY(qreal okButtonY READ okButtonY)
    Q_PROPERTY(qreal okButtonWidth READ okButtonWidth)
    Q_PROPERTY(qreal okButtonHeight READ okButtonHeight)
public:
    static constexpr qreal PANEL_WIDTH = 300;
    static constexpr qreal PANEL_HEIGHT = 200;
    static constexpr qreal MESSAGE_WIDTH = 260;
    static constexpr qreal MESSAGE_INSET = 20;
    static constexpr qreal OK_WIDTH = 100;

    QRectF panel;
    // The message wraps at its width; its height is what is left above the OK button.
    QRectF message;
    QRectF okButton;

    [[nodiscard]] static AlertGeometry compute(qreal okButtonHeight);

    // The rectangles as QML reads them.
    [[nodiscard]] qreal panelX() const { return panel.x(); }
    [[nodiscard]] qreal panelY() const { return panel.y(); }
    [[nodiscard]] qreal panelWidth() const { return panel.width(); }
    [[nodiscard]] qreal panelHeight() const { return panel.height(); }
    [[nodiscard]] qreal messageX() const { return message.x(); }
    [[nodiscard]] qreal messageY() const { return message.y(); }
    [[nodiscard]] qreal messageWidth() const { return message.width(); }
    [[nodiscard]] qreal messageHeight() const { return message.height(); }
    [[nodiscard]] qreal okButtonX() const { return okButton.x(); }
    [[nodiscard]] qreal okButtonY() const { return okButton.y(); }
    [[nodiscard]] qreal okButtonWidth() const { return okButton.width(); }
    [[nodiscard]] qreal okButtonHeight() const { return okButton.height(); }

    bool operator==(const AlertGeometry &) const = default;
};
