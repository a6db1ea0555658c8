#pragma once

// The main scene from the capsule on, with each level's set put in the stash as the choice
// would leave it: the first set of the list on level 1, the second on level 2, and so on, so the
// finish flies every toy home. For screenshots of the finish played by mouse.
class FinishShotScene {
public:
    static void Build();
};
