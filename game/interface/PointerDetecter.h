#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

// Turns a press anywhere on its (full-screen) object into a plain notification.
class PointerDetecter : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;

    engine::Event<> OnPointerDownAction;
};
