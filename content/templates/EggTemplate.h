#pragma once

#include "content/templates/SetArt.h"

// A set's toy egg as the choice heap holds it: a glossy egg printed with the set's pattern in its
// colours, its cap split off by a band of foil, the set's name in puffy letters round its belly.
// A rigid body on the layer "choose" with a capsule collider about its middle, heavy enough that a throw reads as a
// toss; a light model shown in the heap and a detailed one while chosen, both under the body (the
// first child), the letters on the title spot beside them. Resting on y = 0.
class EggTemplate {
public:
    static constexpr float kWidth = 0.95f;
    static constexpr float kHeight = 1.25f;
    static constexpr float kMass = 10;
    // Where the letters run round the egg: its widest part, below the band.
    static constexpr float kTitleHeight = 0.5f;

    // Makes every set's print, shell and title letter meshes now, from any thread: made ahead,
    // behind the loading bar, they spare the first egg of each set a frame stalled on them.
    static void PrepareLooks();
    static engine::GameObject& Build(const SetArt& set);
};
