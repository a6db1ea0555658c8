#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/Singleton.h"
#include "game/interface/IScreenElement.h"
#include "game/interface/TypeScreen.h"

namespace UI {

// The screen manager at the root of the canvas: it hides every screen element beneath it at
// set-up and switches the visible set by screen value, each value naming a composition.
class UIScreens : public Singleton<UIScreens> {
public:
    struct CompositionScreen {
        struct Element {
            bool acitve = true;
            // Used through IScreenElement.
            engine::Ref<engine::Component> element;
        };

        TypeScreen type = TypeScreen::NONE;
        // Visible under this value, in the order they are shown.
        std::vector<Element> elements;
    };

    // Fades out what the manager showed and is not in the composition of `typeScreen`, then
    // shows what the composition adds, over what stays.
    void GoToScreen(TypeScreen typeScreen, bool immediately);

    // The first element of type T in child-search order, or null.
    template <typename T>
    T* GetElement();
    const std::vector<engine::Ref<IScreenElement>>& GetElements();

    bool IsInteractable() const { return isInteractable; }
    // Switches the canvas's raycaster, so that no element gets pointer input while false.
    void SetIsInteractable(bool interactable);
    // Not interactable for `time` seconds of real time.
    void WaitInteractable(float time);

    TypeScreen CurrentScreen() const { return currentScreen; }
    const std::vector<engine::Ref<IScreenElement>>& ShownElements() const { return shownElements; }

    // Runs the sequences one after another, each to its end, in place of any running before.
    void GoToSquension(std::vector<engine::Sequence> sequences);
    void ClearSquension();
    void NextSquension();

    engine::Ref<engine::Canvas> canvas;
    std::vector<CompositionScreen> compositions;
    bool readyToScreenSwitch = false;
    static inline bool waitingSquension = false;

protected:
    // Gathers every element beneath, inactive ones included, and hides each at once.
    void Setup() override;

private:
    void GatherElements();
    // Each composition entry that is empty or no screen element, logged by name.
    void ReportBadEntries() const;
    const CompositionScreen* FindComposition(TypeScreen type) const;
    bool IsShown(const IScreenElement* element) const;
    void HideShown();
    void HideLeaving(const CompositionScreen& composition);
    void ShowArriving(const CompositionScreen& composition, bool immediately);
    engine::Sequence EnableInteractableAfter(float time);
    engine::Sequence RunInTurn(std::vector<engine::Sequence> sequences);

    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    bool isInteractable = false;
    std::optional<std::vector<engine::Ref<IScreenElement>>> elements;
    std::vector<engine::Ref<IScreenElement>> shownElements;
    TypeScreen currentScreen = TypeScreen::NONE;
    engine::SequenceHandle squension;
};

template <typename T>
T* UIScreens::GetElement() {
    for (const auto& element : GetElements())
        if (T* match = dynamic_cast<T*>(element.get())) return match;
    return nullptr;
}

} // namespace UI
