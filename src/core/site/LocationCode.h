#pragma once

#include <QString>

// The mall's location codes ("T12", "P34", "S15a"): a floor prefix letter followed by the unit's
// number. One home for what every screen reads of a code: the code without blanks, the floor its
// prefix names, the prefix of a floor and the floors' names.
namespace LocationCode {

// The number of floors: 0 ground, 1 first, 2 second.
inline constexpr int FLOORS = 3;

// The code with every blank removed, the form the location table and the routes use.
[[nodiscard]] QString withoutBlanks(const QString &code);

// The floor named by the code's first character: T 0, P 1, S 2 (upper case only); -1 for any other
// character or an empty code. The code is read as given: strip its blanks first where it may hold some.
[[nodiscard]] int floorOf(const QString &code);

// The prefix letter of a floor ("T", "P", "S"); "" for a floor that is not one of the three.
[[nodiscard]] QString prefix(int floor);

// The floor's name in mixed case, in the session language ("Ground Floor" / "Piano Terra"); "" for
// an unknown floor.
[[nodiscard]] QString floorName(int floor);
// The floor's name as screen titles show it, in capitals: "GROUND FLOOR" / "PIANO TERRA".
[[nodiscard]] QString floorTitle(int floor);

} // namespace LocationCode
