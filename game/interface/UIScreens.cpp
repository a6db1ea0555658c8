#include "game/interface/UIScreens.h"

namespace UI {

void UIScreens::Setup() {
    GatherElements();
    for (const auto& element : *elements)
        if (element) element->Hide(true);
}

void UIScreens::GatherElements() {
    elements.emplace();
    for (IScreenElement* element : GetComponentsInChildren<IScreenElement>(true)) elements->emplace_back(element);
}

} // namespace UI
