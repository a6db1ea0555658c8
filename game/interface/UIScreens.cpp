/*
 * Keeps a list of the elements now shown and, at a switch, compares it with the composition of the
 * new value: what the composition lacks is hidden, what it adds is shown, and what is in both is
 * not touched. Setup hides everything beneath first, so that the list, empty at the start, agrees
 * with the canvas. An element's Hide may start another switch, and the list is therefore changed
 * before Hide is called. Pointer input and the running of sequences are handled apart from this,
 * each with its own state.
 */
#include "game/interface/UIScreens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/interface/Sound.h"

namespace UI {
namespace {

// Null for an empty entry and also for a component of another kind, so callers skip both with one
// check.
IScreenElement* ScreenElementOf(const UIScreens::CompositionScreen::Element& entry) {
    return dynamic_cast<IScreenElement*>(entry.element.get());
}

} // namespace

void UIScreens::Setup() {
    GatherElements();
    for (const auto& element : *elements)
        if (element) element->Hide(true);
    ReportBadEntries();
}

void UIScreens::GatherElements() {
    // Replaces the list instead of adding to it: GetElements may have gathered before Setup does,
    // and the elements would otherwise be in it twice.
    elements.emplace();
    for (IScreenElement* element : GetComponentsInChildren<IScreenElement>(true)) elements->emplace_back(element);
}

const std::vector<engine::Ref<IScreenElement>>& UIScreens::GetElements() {
    if (!elements) GatherElements();
    return *elements;
}

void UIScreens::ReportBadEntries() const {
    for (const CompositionScreen& composition : compositions) {
        for (size_t i = 0; i < composition.elements.size(); ++i) {
            const engine::Component* component = composition.elements[i].element.get();
            if (!component)
                engine::Log::Error(engine::Format("[UIScreens] Composition {0}: element {1} is empty; it is skipped",
                                                  TypeScreenName(composition.type), i));
            else if (!ScreenElementOf(composition.elements[i]))
                engine::Log::Error(engine::Format(
                    "[UIScreens] Composition {0}: element {1} ({2} on '{3}') is no screen element; it is skipped",
                    TypeScreenName(composition.type), i, component->typeName(), component->name()));
        }
    }
}

void UIScreens::GoToScreen(TypeScreen typeScreen, bool immediately) {
    readyToScreenSwitch = false;
    // Set before anything is hidden or shown, so an element that asks for CurrentScreen in its
    // Hide or Show gets the new value.
    currentScreen = typeScreen;
    if (typeScreen == TypeScreen::FINISH_SCREEN) Sound::Instance()->FinishScreen();
    // NONE empties the canvas even when no composition is listed for it. Another value without a
    // composition leaves the shown elements in place.
    if (typeScreen == TypeScreen::NONE) HideShown();
    const CompositionScreen* composition = FindComposition(typeScreen);
    if (!composition) return;
    HideLeaving(*composition);
    ShowArriving(*composition, immediately);
}

const UIScreens::CompositionScreen* UIScreens::FindComposition(TypeScreen type) const {
    // The first composition wins when two share a value. The result points into `compositions`, so
    // that list must not change during a switch.
    auto found = std::find_if(compositions.begin(), compositions.end(),
                              [type](const CompositionScreen& composition) { return composition.type == type; });
    return found == compositions.end() ? nullptr : &*found;
}

bool UIScreens::IsShown(const IScreenElement* element) const {
    return std::any_of(shownElements.begin(), shownElements.end(),
                       [element](const engine::Ref<IScreenElement>& shown) { return shown.get() == element; });
}

void UIScreens::HideShown() {
    // Taken out first: an element's Hide may switch screens again.
    std::vector<engine::Ref<IScreenElement>> leaving = std::move(shownElements);
    // A moved-from vector has no guaranteed content; the clear makes it empty for certain.
    shownElements.clear();
    for (const auto& element : leaving)
        if (element) element->Hide(false);
}

void UIScreens::HideLeaving(const CompositionScreen& composition) {
    // With A, B and C shown and a composition of B and D, A is erased at 0, B moves to 0 and
    // stays, C is erased at 1, and ShowArriving then adds D. The size is read again on each pass
    // because a Hide may change the list.
    for (size_t i = 0; i < shownElements.size();) {
        IScreenElement* shown = shownElements[i].get();
        bool stays = shown && std::any_of(composition.elements.begin(), composition.elements.end(),
                                          [shown](const auto& entry) { return ScreenElementOf(entry) == shown; });
        if (stays) {
            ++i;
            continue;
        }
        // Erased before Hide, so that a nested switch does not find it here. The index stays,
        // since the next element has moved into this place; a null entry is dropped the same way.
        shownElements.erase(shownElements.begin() + static_cast<std::ptrdiff_t>(i));
        if (shown) shown->Hide(false);
    }
}

void UIScreens::ShowArriving(const CompositionScreen& composition, bool immediately) {
    for (const auto& entry : composition.elements) {
        IScreenElement* element = ScreenElementOf(entry);
        // Because each shown element joins the list at once, one that the composition names twice
        // is shown once.
        if (!element || IsShown(element)) continue;
        element->Show(immediately);
        shownElements.emplace_back(element);
    }
}

void UIScreens::SetIsInteractable(bool interactable) {
    isInteractable = interactable;
    // Searched for again at each call until one is found; the flag above is kept even without a
    // raycaster.
    if (!graphicRaycaster) graphicRaycaster = GetComponentInChildren<engine::GraphicRaycaster>();
    if (graphicRaycaster) graphicRaycaster->SetEnabled(interactable);
}

void UIScreens::WaitInteractable(float time) {
    SetIsInteractable(false);
    StartSequence(EnableInteractableAfter(time));
}

engine::Sequence UIScreens::EnableInteractableAfter(float time) {
    co_await engine::WaitRealtime(time);
    SetIsInteractable(true);
}

void UIScreens::GoToSquension(std::vector<engine::Sequence> sequences) {
    ClearSquension();
    squension = StartSequence(RunInTurn(std::move(sequences)));
}

// Takes the vector by value so that the coroutine owns the sequences while it is suspended; a
// reference would outlive the caller's vector.
engine::Sequence UIScreens::RunInTurn(std::vector<engine::Sequence> sequences) {
    for (engine::Sequence& sequence : sequences) co_await std::move(sequence);
}

void UIScreens::ClearSquension() {
    squension.Stop();
    squension = {};
    // The flag is static and outlasts the run, so a stop has to lower it as well.
    waitingSquension = false;
}

void UIScreens::NextSquension() { waitingSquension = false; }

} // namespace UI
