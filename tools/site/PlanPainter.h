#pragma once

#include "Site.h"

#include <QImage>

// Draws one floor's plan: light corridors, units tinted by category with their shopfront in the
// category colour and their number, escalator symbols, and the building outline.
class PlanPainter
{
public:
    explicit PlanPainter(QString fontFamily) : m_fontFamily(std::move(fontFamily)) {}
    [[nodiscard]] QImage paint(const Site::Mall &mall, const Site::Floor &floor) const;

private:
    QString m_fontFamily;
};
