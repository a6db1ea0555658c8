#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/interface/IScreenElement.h"

namespace UI {

// The screen manager at the root of the canvas. So far it finds its screen elements and hands
// them out; switching screens by composition comes with the interface.
class UIScreens : public Singleton<UIScreens> {
public:
    // The first element of type T in child-search order, or null.
    template <typename T>
    T* GetElement();

protected:
    // Gathers every element beneath, inactive ones included, and hides each at once.
    void Setup() override;

private:
    void GatherElements();

    std::optional<std::vector<engine::Ref<IScreenElement>>> elements;
};

template <typename T>
T* UIScreens::GetElement() {
    if (!elements) GatherElements();
    for (const auto& element : *elements)
        if (T* match = dynamic_cast<T*>(element.get())) return match;
    return nullptr;
}

} // namespace UI
