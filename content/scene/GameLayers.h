#pragma once

// The game's own named layers beside the engine's: "choose" for what touch picking may take
// (eggs, toy parts on their spots), "topLayer" for what the interface camera draws over the
// finish screen.
class GameLayers {
public:
    static constexpr int kChoose = 9;
    static constexpr int kTopLayer = 10;

    static void Name();
};
