#pragma once

#include <string>

// The game's main scene with the room step of the given set type ("Halloween") playing on the
// toy of the given template, dragged by a script of its own: gripped at 1 s, held over the
// first place from 1.5 s, let go at 2.2 s; its landing is logged as "Location shot: placed on " +
// the place's number. False when the toy is unknown.
class LocationShotScene {
public:
    static bool Build(const std::string& setType, const std::string& toy);
};
