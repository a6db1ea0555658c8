#pragma once

#include <gtest/gtest.h>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/Scene.h"
#include "tests/game/support/GameTest.h"

// A game test on the shipped main scene, built by Build as the game builds it at start.
class ShippedSceneTest : public gametest::GameTest {
protected:
    ShippedSceneTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kMainScene, MainScene::Build);
    }

    void Build() { ASSERT_TRUE(world.scene().LoadSceneNow(kMainScene)); }

    static constexpr int kMainScene = 0;
};
