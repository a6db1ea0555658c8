#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerRouter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPointerDispatcher.h"

namespace engine {

class Canvas;
class InputField;
class RectTransform;
class InputSystem;
class UiParticles;

// The scene's UI: it keeps the enabled canvases, lays them out and rebuilds their draw lists
// whenever anything under them (or the screen) changed, and routes pointer events to their
// elements as the first router of the scene's InputSystem (see UiPointerDispatcher). Layout
// runs before pointer events are routed and at the render point; draw lists at the render
// point, before the render system draws; the UiOverlayRenderer it brings along puts them on
// the screen after the cameras. Created by the first canvas enabled.
class UiSystem final : public EngineSystem, public IPointerRouter {
public:
    // A press moving this far at 96 dpi (scaled with the screen's dpi) starts a drag.
    static constexpr float kDragThresholdAt96Dpi = 10;

    UiSystem();
    ~UiSystem() override;

    // After the game's systems, before the render system.
    int order() const override { return 900; }
    void BeforeFrame() override;
    void Render() override;
    bool Route(PointerEventType type, PointerEventData& data) override;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled root canvases in draw order: ascending sortingOrder, then the order they came.
    const std::vector<Canvas*>& canvases();

    // Lays out whatever changed since the last layout.
    void UpdateLayout();
    // An element moved to another parent: the next layout syncs it even where it is inactive.
    void NoteReparented(RectTransform& rect);
    // Lays out and rebuilds the draw lists when anything changed.
    void UpdateCanvases();
    // Both, now, changed or not.
    void ForceUpdateCanvases();

    // Particle graphics, whose canvases are built again in each frame they have particles.
    void AddParticles(UiParticles& particles);
    void RemoveParticles(UiParticles& particles);

    // Hits under a screen point over every canvas, topmost first; each canvas's raycaster
    // decides for the elements that canvas owns.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // Typed text (from SDL_TEXTINPUT), for the focused input field.
    void HandleTextInput(const std::string& text);
    InputField* focusedInputField() const { return focused_.get(); }
    void SetFocusedInputField(InputField* field);

    // Times the draw lists were rebuilt.
    uint64_t batchCount() const { return batchCount_; }

private:
    // What the canvases were built from. Poses are compared only when some Transform in the
    // scene moved, since the digest walks every element.
    struct ChangeKey {
        uint64_t ui = 0;
        unsigned long long transforms = 0;
        uint64_t poses = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        size_t canvases = 0;
    };
    void ApplyDragThreshold();
    ChangeKey CurrentKey();
    uint64_t Poses();
    // Whether nothing changed since `key` was taken; refreshes the key's transform count when
    // only objects elsewhere moved.
    bool Unchanged(ChangeKey& key);
    void RedrawLiveParticles();
    void SyncReparented();
    void LayOutAll();
    void BatchAll();

    InputSystem* input_ = nullptr;
    UiPointerDispatcher dispatcher_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> ordered_;
    std::vector<UiParticles*> particles_;
    std::vector<Ref<RectTransform>> reparented_;
    // The first layout syncs every element, inactive ones included; later ones leave inactive
    // ones until they turn on, as nothing but a new parent or their own setters moves them.
    bool syncedAll_ = false;
    // The last digest and the transform count it was taken at.
    unsigned long long posesAt_ = ~0ull;
    uint64_t poses_ = 0;
    ChangeKey laidOut_;
    ChangeKey batched_;
    bool layoutValid_ = false;
    bool batchValid_ = false;
    UiMesh scratch_;
    Ref<InputField> focused_;
    uint64_t batchCount_ = 0;
};

} // namespace engine
