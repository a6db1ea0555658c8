#pragma once

#include <string>

// Not part of the game: the choice step as the lineup shows it. Views: "choice" (every set's
// eggs fallen into the bowl, seen from the step's view), "choice:chosen" (the same with a Heroes
// egg in the zone and its epic bubble up), "choice:letters" (one egg of every set, close, its
// title turned to the camera).
class ChoiceLineup {
public:
    // False when the pose is unknown.
    static bool Build(const std::string& pose);
};
