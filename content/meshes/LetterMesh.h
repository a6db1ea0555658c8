#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

// Puffy capital letters, each one closed mesh of round strokes (a tube along every stroke, its
// ends rounded over), like soft-vinyl fridge letters: about the origin, `height` tall from the
// strokes' outer edges, facing the viewer (-Z) and `depth` times as thick as the strokes are wide.
// Letters other than A to Z (lower case is raised) have no strokes and build no mesh.
class LetterMesh {
public:
    static bool HasStrokes(char letter);
    // How far the letter's middle stands from the next letter's at `height`.
    static float Advance(char letter, float height);
    // Null for a letter without strokes.
    static std::shared_ptr<engine::Mesh> Build(char letter, float height, float depth = 0.75f);
};
