#pragma once

#include <QString>
#include <QStringList>

// The values the gift screens derive from a gift list: its cost and an item's budget, as shown.
namespace GiftRules {
// The current cost of a list from its products' prices, written plainly, then " €".
QString costText(const QStringList &prices);
// An item's budget: min, " € - ", max, "€ ".
QString budgetText(const QString &budgetMin, const QString &budgetMax);
}
