#pragma once

// Scene 0, the game's one scene, as an editor would hold it: the services, the command invoker
// with its commands, the main camera and light, and the canvas with the loading screen.
class MainScene {
public:
    // Builds into the current scene, in one construction scope.
    static void Build();
};
