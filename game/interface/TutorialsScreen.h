#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameStash.h"
#include "game/interface/ITutorialScreen.h"

namespace UI {

// The host of the tutorial overlays: a screen element that shows and hides the overlay of a
// type. The overlays under it are gathered at the first such call and never again.
class TutorialsScreen : public engine::Behaviour, public IScreenElement {
public:
    // Shows the host at once when it is inactive, then the overlay. Throws when no overlay is a T.
    template <typename T>
    void ShowTutorial(bool immediately);
    // Leaves the host as it is. Throws when no overlay is a T.
    template <typename T>
    void HideTutorial(bool immediately);
    // The first overlay that is a T; null, with an error, when there is none.
    template <typename T>
    T* GetTutorialScreen();

    // Shows no overlay.
    void Show(bool immediately) override;
    // Hides every overlay too.
    void Hide(bool immediately) override;

    engine::Ref<engine::CanvasGroup> group;

private:
    void InitializeTutorialScreens();
    template <typename T>
    T* FindTutorial() const;
    template <typename T>
    T& RequireTutorial() const;
    void HideTutorialScreens(bool immediately) const;
    void FinishHide();

    engine::Tween tweener;
    std::vector<engine::Ref<ITutorialScreen>> tutorialScreens;
};

template <typename T>
T* TutorialsScreen::FindTutorial() const {
    for (const auto& screen : tutorialScreens)
        if (T* match = dynamic_cast<T*>(screen.get())) return match;
    return nullptr;
}

template <typename T>
T& TutorialsScreen::RequireTutorial() const {
    T* tutorial = FindTutorial<T>();
    if (!tutorial) throw std::runtime_error("Couldn't find tutorial of this type " + engine::TypeNames::FullName<T>());
    return *tutorial;
}

template <typename T>
void TutorialsScreen::ShowTutorial(bool immediately) {
    if (GameStash::disableUI) return;
    InitializeTutorialScreens();
    T& tutorial = RequireTutorial<T>();
    if (!gameObject().activeSelf()) Show(true);
    tutorial.Show(immediately);
}

template <typename T>
void TutorialsScreen::HideTutorial(bool immediately) {
    InitializeTutorialScreens();
    RequireTutorial<T>().Hide(immediately);
}

template <typename T>
T* TutorialsScreen::GetTutorialScreen() {
    InitializeTutorialScreens();
    T* tutorial = FindTutorial<T>();
    if (!tutorial) engine::Log::Error("No such a tutorial in tutorial list");
    return tutorial;
}

} // namespace UI
