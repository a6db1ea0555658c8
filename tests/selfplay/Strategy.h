#pragma once

namespace selfplay {

class Gesture;
class SceneView;

// How a player goes about one step, variant or screen: it looks at the scene each frame and
// queues pointer gestures, nothing else.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual const char* name() const = 0;
    // Whether what the scene shows now is this strategy's to play.
    virtual bool Plays(const SceneView& view) const = 0;
    // Once a frame while it plays.
    virtual void Tick(const SceneView& view, Gesture& gesture) = 0;
    // Its step or screen came anew: what it remembered of the last one goes.
    virtual void Reset() {}
};

} // namespace selfplay
