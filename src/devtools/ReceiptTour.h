#pragma once

#include "ScreenTour.h"

// The screenshot tour's way to the receipt screens: a few saved receipts with drawn photographs
// (one landscape, one portrait) and a fake camera, then Main's own events. "ticket2",
// "ticketDetail" and "ticket/photo" show the landscape photograph, "…/portrait" the portrait one, and
// "ticket2/missing" a receipt whose photograph is gone.
namespace ReceiptTour {

// Empty for a screen that is not a receipt screen and for the list, which is shown directly.
// Stores the receipts on first use.
[[nodiscard]] QList<ScreenTour::Step> stepsTo(const QString &screenId);

} // namespace ReceiptTour
