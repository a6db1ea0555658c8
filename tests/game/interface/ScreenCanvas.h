/*
 * Builds a canvas by hand for screen manager tests, with the parts wired while a construction
 * scope is open. Child and Screen grow the hierarchy, and Compose hands the manager lists of the
 * elements made that way. Close ends the scope, so hierarchy and compositions need to be in place
 * before it is called.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/interface/TemplateScreen.h"
#include "game/interface/UIScreens.h"

namespace gametest {

// A canvas with the screen manager at its root, as the main scene has it. Elements and
// compositions are added inside `scope`; closing it sets the manager up.
struct ScreenCanvas {
    engine::GameObject& Child(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetParent(&(parent ? *parent : canvas).transform(), false);
        return object;
    }

    UI::TemplateScreen& Screen(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& object = Child(name, parent);
        auto& screen = object.AddComponent<UI::TemplateScreen>();
        screen.group = &object.AddComponent<engine::CanvasGroup>();
        return screen;
    }

    // Each call appends a composition and never merges, so composing one type twice leaves two
    // entries.
    void Compose(TypeScreen type, const std::vector<engine::Component*>& elements) {
        UI::UIScreens::CompositionScreen composition;
        composition.type = type;
        for (engine::Component* element : elements) composition.elements.push_back({true, element});
        screens->compositions.push_back(composition);
    }

    void Close() { scope.reset(); }

    // Members initialise in declaration order. The scope has to stay first, or the canvas and its
    // components would be created with no scope open.
    std::optional<engine::ConstructionScope> scope{std::in_place};
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    UI::UIScreens* screens = &canvas.AddComponent<UI::UIScreens>();
    engine::GraphicRaycaster* raycaster = &canvas.AddComponent<engine::GraphicRaycaster>();
};

inline float AlphaOf(const UI::TemplateScreen& screen) { return screen.group->alpha(); }
inline bool ActiveOf(const UI::TemplateScreen& screen) { return screen.gameObject().activeSelf(); }

} // namespace gametest
