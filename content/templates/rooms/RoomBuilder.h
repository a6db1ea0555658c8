#pragma once

#include <string>

#include "content/templates/rooms/RoomTheme.h"
#include "engine/core/GameObject.h"

// A set's room: a small diorama, open to the viewer, its floor at y = 0 between the two walls
// (back and left), dressed with the theme's props and carrying its numbered places. The toy
// stands on it at a third of its size.
class RoomBuilder {
public:
    static constexpr float kHalfWidth = 1.7f;
    static constexpr float kBack = 1.3f;
    static constexpr float kFront = -1.1f;
    static constexpr float kWallHeight = 1.9f;
    // How high over its place a held toy hovers.
    static constexpr float kAimLift = 0.22f;
    static constexpr float kMarkerRadius = 0.27f;

    static std::string TemplateName(const std::string& setType) { return "Room_" + setType; }
    // Plans every theme's shapes, once, for a thread beside the frames: a room built after makes
    // only its objects. A theme not planned yet is planned by its first Build, to the same result.
    static void PrepareShapes();
    // A theme is known by its set type: its shapes are planned once and kept under that name.
    static engine::GameObject& Build(const RoomTheme& theme);
};
