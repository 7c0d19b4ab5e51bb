#pragma once

#include "Site.h"

#include <QImage>

// Draws one floor's plan: light corridors, units tinted by category with their shopfront in the
// category colour, escalator symbols, and the building outline. The units' numbers are not drawn:
// the app writes them over the plan at the screen's resolution, from the location table's outlines.
class PlanPainter
{
public:
    explicit PlanPainter(QString fontFamily) : m_fontFamily(std::move(fontFamily)) {}
    [[nodiscard]] QImage paint(const Site::Mall &mall, const Site::Floor &floor) const;

private:
    QString m_fontFamily;
};
