#pragma once

#include <QString>

// Every text of the route screen in both languages: the description for each view, the two buttons
// and the three marker labels. Texts are chosen at the moment they are set: Italian for "ita",
// English otherwise.
namespace RouteTexts {

// The view a description belongs to.
enum class View {
    DestinationOnly, // the store alone on its floor
    SameFloor,       // route on one floor
    FirstLeg,        // from the start to the escalator on the start's floor
    SecondLeg,       // from the escalator to the store on the store's floor
};

// The description of a view. `floor` is the floor shown (0, 1, 2); for the first leg
// `otherFloor` is the destination's floor, named at the end. An unknown floor gives "".
[[nodiscard]] QString description(View view, bool italian, int floor, int otherFloor = -1);

[[nodiscard]] QString findButton(bool italian);
[[nodiscard]] QString goButton(bool italian);
[[nodiscard]] QString originLabel(bool italian);
[[nodiscard]] QString destinationLabel(bool italian);
[[nodiscard]] QString escalatorLabel(bool italian);

} // namespace RouteTexts
