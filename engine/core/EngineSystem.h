#pragma once

namespace engine {

// A scene-wide engine service (physics world, renderer, input router...) with its points in
// the frame. Systems run in ascending order().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }
    // Start of frame: loads completed, input routed.
    virtual void BeforeFrame() {}
    // Inside each fixed step, after OnFixedUpdate.
    virtual void FixedStep(float deltaTime) {}
    virtual void Render() {}
    // Once the frame is drawn: what was changed for the drawing alone goes back.
    virtual void AfterRender() {}
};

} // namespace engine
