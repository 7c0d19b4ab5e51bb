#include "theme/AlertGeometry.h"

AlertGeometry AlertGeometry::compute(qreal okButtonHeight)
{
    AlertGeometry g;
    g.panel = QRectF(-PANEL_WIDTH / 2, -PANEL_HEIGHT / 2, PANEL_WIDTH, PANEL_HEIGHT);
    const qreal top = g.panel.top() + MESSAGE_INSET;
    // The OK button's top edge is on the panel's middle line, the message fills the space above it.
    g.message = QRectF(g.panel.left() + MESSAGE_INSET, top, MESSAGE_WIDTH, g.panel.center().y() - top);
    g.okButton = QRectF(-OK_WIDTH / 2, g.panel.center().y(), OK_WIDTH, okButtonHeight);
    return g;
}
