#pragma once

#include <QString>

// Every text of the route screen: the description for each view, the two buttons and the three
// marker labels, in the session language at the moment they are asked for.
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
[[nodiscard]] QString description(View view, int floor, int otherFloor = -1);

[[nodiscard]] QString findButton();
[[nodiscard]] QString goButton();
[[nodiscard]] QString originLabel();
[[nodiscard]] QString destinationLabel();
[[nodiscard]] QString escalatorLabel();
// A kiosk's route to the store it stands at.
[[nodiscard]] QString storeIsHere();
// Over the code that carries the route to the visitor's phone.
[[nodiscard]] QString handOverCaption();

} // namespace RouteTexts
