#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scene/MainScene.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PhaseTyped.h"
#include "game/interface/AdsScreen.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "game/phases/capsule/RocketCapsulePhase.h"
#include "game/phases/capsule/StandartCapsulePhase.h"
#include "tests/game/support/GameTest.h"

namespace {

using Result = AdsMediator::ResultMediator;

constexpr int kScene = 74;
const char* const kVariants[] = {"StandartCapsulePhase", "FragmentCapsulePhase", "VoxelCapsulePhase", "RocketCapsulePhase"};

// The capsule step's templates in the main scene, played as the dispatcher plays them, by the
// pointer as the player holds it.
class CapsulePhaseTemplatesTest : public gametest::GameTest {
protected:
    CapsulePhaseTemplatesTest() {
        engine::RegisterEngineAssetLoaders();
        engine::Scene::RegisterScene(kScene, MainScene::Build);
        EXPECT_TRUE(world.scene().LoadSceneNow(kScene));
        // The loader's screen takes every touch while it shows.
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
        world.Step();
    }
    ~CapsulePhaseTemplatesTest() override {
        GameStash::set = nullptr;
        GameStash::linkModel = nullptr;
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
    }

    // A set of the shipped data, as the choice step hands it on, its first toy to come epic or not.
    static std::shared_ptr<ModelSet> ChosenSet(bool epic) {
        const auto& sets = ModelSetSystem::Instance()->ModelSetData()->modelSetList;
        for (const auto& shipped : sets) {
            std::shared_ptr<ModelSet> set = ModelSetSystem::Instance()->GetModelSetByType(shipped->setType, shipped->shelfId);
            if (!set) continue;
            auto& toys = set->modelInfos;
            auto toy = std::find_if(toys.begin(), toys.end(), [epic](const auto& model) { return model->isEpic == epic; });
            if (toy == toys.end()) continue;
            // A copy sharing the toys, its list turned to start at the one wanted.
            std::shared_ptr<ModelSet> chosen = set->Clone(set->shelfId);
            auto& chosenToys = chosen->modelInfos;
            std::rotate(chosenToys.begin(), chosenToys.begin() + (toy - toys.begin()), chosenToys.end());
            return chosen;
        }
        return nullptr;
    }

    CapsuleVariantFrame& Played(const std::string& name) {
        engine::GameObject& object = engine::Instantiate(*Template(name));
        auto* variant = object.GetComponent<CapsuleVariantFrame>();
        EXPECT_NE(variant, nullptr) << name;
        variant->Initialize(CapsuleLevelPhase());
        variant->OnComplete().Add([this, variant] { OnComplete(*variant); });
        variant->OnEpicDiscard().Add([this] { ++discards; });
        variant->Play();
        world.StepSeconds(1);
        return *variant;
    }

    // Where the parts stand as the variant reports its end, from the capsule's toys point.
    void OnComplete(CapsuleVariantFrame& variant) {
        ++completions;
        partsFromToysPoint.clear();
        const engine::Transform* toysPoint = ToysPointOf(variant);
        for (const auto& part : variant.useablePartTransforms) {
            const bool placed = part && toysPoint;
            partsFromToysPoint.push_back(placed ? engine::Vector3::Distance(part->position(), toysPoint->position()) : 1e9f);
        }
    }

    static engine::Transform* ToysPointOf(CapsuleVariantFrame& variant) {
        if (auto* standard = dynamic_cast<StandartCapsulePhase*>(&variant)) return standard->capsule->ToysPoint();
        if (auto* rocket = dynamic_cast<RocketCapsulePhase*>(&variant)) return rocket->capsule->ToysPoint();
        return nullptr;
    }

    // The mouse pressed on the capsule in the middle of the screen for `seconds`, from the next frame.
    static void Hold(double seconds) {
        const std::string script = "0 down -1 270 520\n" + std::to_string(seconds) + " up -1 270 520\n";
        auto parsed = engine::InputScript::Parse(script, "hold");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        engine::Scene::Current().System<engine::ScriptedInput>().Play(std::move(parsed.events));
    }

    template <typename Done>
    void StepUntil(Done done, double seconds) {
        for (int frame = 0; !done() && frame < seconds * 60; ++frame) world.Step();
    }

    int completions = 0;
    int discards = 0;
    std::vector<float> partsFromToysPoint;
};

// Three sets open a capsule of their own; the rest the standard one.
TEST_F(CapsulePhaseTemplatesTest, EverySetGetsItsCapsuleFromTheRegistryStartUpPreloads) {
    engine::GameObject& object = engine::Instantiate(*Template("CapsulePhase"));
    auto* dispatcher = object.GetComponent<CapsulePhase>();
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_NE(dispatcher->phaseData, nullptr);
    EXPECT_EQ(dispatcher->defaultSetType, Heroes);
    EXPECT_EQ(dispatcher->phaseData, ModelSetSystem::Instance()->capsulePhase);

    const std::map<ModelSetType, std::string> own{
        {Mages, "FragmentCapsulePhase"}, {Christmas, "VoxelCapsulePhase"}, {Halloween, "RocketCapsulePhase"}};
    const auto& sets = ModelSetSystem::Instance()->ModelSetData()->modelSetList;
    ASSERT_GT(sets.size(), own.size());
    for (const auto& set : sets) {
        const ModelSetType type = set->setType;
        const auto* row = PhaseTyped<ICapsulePhase>::FirstOfType(dispatcher->phaseData->capsulePhases, type);
        ASSERT_NE(row, nullptr) << ModelSetTypeName(type);
        ASSERT_NE(row->PhaseObject(), nullptr) << ModelSetTypeName(type);
        const auto variant = own.find(type);
        EXPECT_EQ(row->PhaseObject()->name, variant == own.end() ? "StandartCapsulePhase" : variant->second)
            << ModelSetTypeName(type);
    }
}

// Every variant: a hold past the threshold opens it by itself, the chosen set's toy is handed out
// under its asset name and its loose parts come out at the capsule's toys point.
TEST_F(CapsulePhaseTemplatesTest, AHoldOpensEveryCapsuleAndHandsOutTheChosenToysPartsAtItsToysPoint) {
    const std::shared_ptr<ModelSet> set = ChosenSet(false);
    ASSERT_NE(set, nullptr);
    for (const char* name : kVariants) {
        SCOPED_TRACE(name);
        completions = 0;
        GameStash::set = set;
        GameStash::linkModel = nullptr;
        CapsuleVariantFrame& variant = Played(name);
        ASSERT_NE(variant.phaseView, nullptr);
        ASSERT_NE(variant.linkModel, nullptr) << "a stand-in toy";
        EXPECT_FALSE(variant.linkModel->gameObject().activeSelf());
        Hold(2.5);
        StepUntil([&] { return completions > 0; }, 8);
        ASSERT_EQ(completions, 1);
        EXPECT_TRUE(variant.isCapsuleFullOpen);
        ASSERT_TRUE(GameStash::linkModel);
        EXPECT_EQ(GameStash::linkModel.get(), variant.linkModel.get());
        const std::string assetName = Code::Utility::AddressablesUtility::GetName(set->modelInfos.front()->prefab);
        EXPECT_EQ(GameStash::linkModel->gameObject().name(), assetName);
        ASSERT_FALSE(partsFromToysPoint.empty());
        for (float distance : partsFromToysPoint) EXPECT_LT(distance, 0.01f);
        world.StepSeconds(1);
        EXPECT_EQ(completions, 1) << "once";
        variant.Clear();
        world.Step();
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// A press longer than a tap let go before the threshold closes the capsule again; a longer hold
// opens it; at coarser frame times as at 60 a second.
TEST_F(CapsulePhaseTemplatesTest, AnEarlyReleaseFallsBackClosedAndAHoldOpensAtAnyFrameTime) {
    for (double frameTime : {1.0 / 60, 1.0 / 30, 0.05}) {
        SCOPED_TRACE(frameTime);
        world.SetFrameTime(frameTime);
        completions = 0;
        auto& variant = static_cast<StandartCapsulePhase&>(Played("StandartCapsulePhase"));
        Hold(0.2);
        float highest = 0;
        for (int frame = 0; frame * frameTime < 1.5; ++frame) {
            world.Step();
            highest = std::max(highest, variant.capsule->CurrentAnimationTime());
        }
        EXPECT_GT(highest, 0.3f) << "the press showed";
        EXPECT_LT(highest, variant.openDetectTime);
        EXPECT_FLOAT_EQ(variant.capsule->CurrentAnimationTime(), 0) << "closed again";
        EXPECT_FALSE(variant.isCapsuleOpenDetected);

        Hold(1);
        StepUntil([&] { return completions > 0; }, 5);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(variant.openFxExecuted);
        variant.Clear();
        world.Step();
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// The rocket goes at the threshold, but opens only as its launch's event fires, well after.
TEST_F(CapsulePhaseTemplatesTest, TheRocketOpensOnlyThroughItsLaunchEvent) {
    GameStash::set = ChosenSet(false);
    auto& rocket = static_cast<RocketCapsulePhase&>(Played("RocketCapsulePhase"));
    Hold(3);
    StepUntil([&] { return rocket.isCapsuleOpenDetected; }, 3);
    ASSERT_TRUE(rocket.isCapsuleOpenDetected) << "launched";
    world.StepSeconds(0.3);
    EXPECT_FALSE(rocket.openFxExecuted) << "the rocket still climbing";
    EXPECT_FALSE(rocket.isCapsuleFullOpen);
    StepUntil([&] { return rocket.openFxExecuted; }, 2);
    EXPECT_TRUE(rocket.openFxExecuted);
    StepUntil([&] { return completions > 0; }, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// Without a chosen set the template's own toy is handed out, out of the variant.
TEST_F(CapsulePhaseTemplatesTest, WithoutASetTheStandInToyIsHandedOut) {
    CapsuleVariantFrame& variant = Played("StandartCapsulePhase");
    LinkModel* standIn = variant.linkModel.get();
    ASSERT_NE(standIn, nullptr);
    Hold(2);
    StepUntil([&] { return completions > 0; }, 6);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(GameStash::linkModel.get(), standIn);
    EXPECT_TRUE(standIn->gameObject().activeInHierarchy());
    EXPECT_EQ(standIn->transform().parent(), nullptr);
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

// An epic toy is offered through the fake ad: watched it is handed out; refused or closed
// early, the level is lost.
TEST_F(CapsulePhaseTemplatesTest, EachAnswerToTheEpicOfferEndsTheStepItsWay) {
    struct Case {
        Result result;
        bool handedOut;
    };
    const Case cases[] = {{Result::AdsDone, true}, {Result::NoThanks, false}, {Result::AdsAbort, false}};
    const std::shared_ptr<ModelSet> set = ChosenSet(true);
    ASSERT_NE(set, nullptr) << "a shipped set with an epic toy";
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.result));
        completions = discards = 0;
        GameStash::set = set;
        GameStash::linkModel = nullptr;
        CapsuleVariantFrame& variant = Played("StandartCapsulePhase");
        ASSERT_TRUE(variant.IsEpic());
        ASSERT_NE(variant.adsMediator, nullptr);
        Hold(2);
        StepUntil([&] { return variant.isCapsuleFullOpen; }, 4);
        ASSERT_TRUE(variant.isCapsuleFullOpen);
        world.StepSeconds(CapsuleVariantFrame::kOfferDelay + 0.2);
        EXPECT_EQ(completions, 0) << "the offer first";
        if (test.result == Result::NoThanks) {
            world.StepSeconds(3.2);
            variant.adsMediator->noThanks->onClick.Invoke();
        } else {
            variant.adsMediator->TakeOffer();
            if (test.result == Result::AdsAbort) {
                world.StepSeconds(4.5);
                AdsScreen::Instance()->close->onClick.Invoke();
            }
        }
        world.StepSeconds(9);
        EXPECT_EQ(completions, test.handedOut ? 1 : 0);
        EXPECT_EQ(discards, test.handedOut ? 0 : 1);
        EXPECT_EQ(GameStash::linkModel != nullptr, test.handedOut);
        variant.Clear();
        world.Step();
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

} // namespace
