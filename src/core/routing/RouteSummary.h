#pragma once

#include <QString>

// The route screen read aloud: one sentence that says what the plan shows (the store alone, or the
// way from one store to another and the escalator that joins their floors), in the session language
// at the moment it is asked for. Screen readers take it as the plan's accessible name.
namespace RouteSummary {

// The sentence for a route from `origin` to `destination` (names as the visitor reads them; an
// empty origin: the destination alone). Floors are 0, 1, 2; `escalator` is the key of the escalator
// the first leg leads to ("A", "B"), empty when none is known. "" without a destination or with a
// floor that names none.
[[nodiscard]] QString sentence(const QString &origin, int originFloor, const QString &destination,
                               int destinationFloor, const QString &escalator);

} // namespace RouteSummary
