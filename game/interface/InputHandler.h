#pragma once

#include <map>
#include <vector>

#include "engine/event/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Singleton.h"

// The touch hub: a full-screen element at the bottom of the canvas that turns the pointer
// callbacks nothing else took into static events, raises a stay event every frame for each
// pointer it knows, and publishes the latest press in `data`.
class InputHandler : public Singleton<InputHandler>,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using InputDelegate = engine::Event<engine::PointerEventData&>;

    // The pointer of the latest press; any release or exit clears it.
    static inline engine::PointerEventData* data = nullptr;

    static inline InputDelegate OnTouchEnter;
    static inline InputDelegate OnTouchExit;
    static inline InputDelegate OnTouchDown;
    // Every frame, for each pointer pressed or entered and not yet released or exited.
    static inline InputDelegate OnTouchStay;
    static inline InputDelegate OnTouchUp;
    static inline InputDelegate OnTouchDrag;
    static inline InputDelegate OnTouchBeginDrag;
    static inline InputDelegate OnTouchEndDrag;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    const std::map<int, engine::PointerEventData*>& Pointers() const { return pointers; }

protected:
    void Setup() override {}
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The input system's own records, which it keeps for the scene's life and updates in
    // place, so a stay carries the pointer as it was last updated.
    std::map<int, engine::PointerEventData*> pointers;
    std::vector<engine::PointerEventData*> staying;
};
