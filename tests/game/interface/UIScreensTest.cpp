#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/UIScreens.h"
#include "tests/game/support/GameTest.h"

namespace {

using UIScreensTest = gametest::GameTest;

TEST_F(UIScreensTest, ItHidesEveryElementAtSetUpAndHandsOutTheFirstOfATypeInChildOrder) {
    UI::LevelProgressWidget* first = nullptr;
    UI::LevelProgressWidget* second = nullptr;
    {
        engine::ConstructionScope scope;
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<UI::UIScreens>();
        auto& hud = engine::GameObject::Create("Hud");
        hud.transform().SetParent(&canvas.transform(), false);
        hud.SetActive(false);
        auto& nested = engine::GameObject::Create("Nested");
        nested.transform().SetParent(&hud.transform(), false);
        first = &nested.AddComponent<UI::LevelProgressWidget>();
        auto& later = engine::GameObject::Create("Later");
        later.transform().SetParent(&canvas.transform(), false);
        second = &later.AddComponent<UI::LevelProgressWidget>();
    }
    EXPECT_EQ(UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>(), first)
        << "inside an inactive panel, and before the later one";
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(UIScreensTest, AManagerWithoutElementsGivesNull) {
    EXPECT_EQ(UI::UIScreens::Instance()->GetElement<UI::LevelProgressWidget>(), nullptr);
}

} // namespace
