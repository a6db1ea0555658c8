#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/World.h"

namespace engine::uitest {

// A 540x960 screen with the game's canvas: 1080x1920 reference units, so one screen pixel is
// two canvas units and the canvas centre (0, 0) is the screen point (270, 480).
class UiTestScene {
public:
    UiTestScene() {
        Screen::SetSize(540, 960);
        Screen::SetDpi(96);
        canvasObject.AddComponent<Canvas>();
        auto& scaler = canvasObject.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(0.5f);
        raycaster = &canvasObject.AddComponent<GraphicRaycaster>();
    }

    Canvas& canvas() { return *canvasObject.GetComponent<Canvas>(); }
    UiSystem& ui() { return world.scene().System<UiSystem>(); }
    InputSystem& input() { return world.scene().System<InputSystem>(); }

    // A child of `parent` (the canvas when null) at an anchored position and size in canvas units.
    GameObject& Element(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetParent(&(parent ? *parent : canvasObject).transform(), false);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    Image& ImageElement(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        return Element(name, position, size, parent).AddComponent<Image>();
    }

    // Screen pixels of a canvas-unit offset from the canvas centre.
    static Vector2 ScreenOf(Vector2 canvasPoint) { return Vector2(270, 480) + canvasPoint * 0.5f; }

    void Tap(Vector2 screenPoint) {
        input().PointerDown(-1, screenPoint);
        input().PointerUp(-1, screenPoint);
        world.Step();
    }

    // Press, `steps` moves one frame apart, release; one frame per step.
    void Drag(Vector2 from, Vector2 to, int steps) {
        input().PointerDown(-1, from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            input().PointerMove(-1, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            world.Step();
        }
        input().PointerUp(-1, to);
        world.Step();
    }

    engine::testing::World world;
    GameObject& canvasObject = GameObject::Create("Canvas");
    GraphicRaycaster* raycaster = nullptr;
};

// Writes down every pointer event it gets, by name.
class RecordingHandler : public Behaviour,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("beginDrag"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("endDrag"); }

    // The events other than hovering ones, which depend on where the pointer rests.
    std::vector<std::string> Presses() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "enter" && e != "exit") out.push_back(e);
        return out;
    }

    std::vector<std::string> events;
};

} // namespace engine::uitest
