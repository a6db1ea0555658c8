/*
 * Builds in code the scene and the standard variant that the crash tests run. Shell rows passed to
 * CreateVariant or StartVariant go into a template, and its build function creates the object tree
 * only when the template is instantiated. StartVariant goes on to initialize the variant,
 * subscribe the completion counter and play. The input helpers raise static InputHandler events
 * with one shared pointer, so whatever a call doesn't overwrite carries over to the next one.
 */
#include "tests/game/phases/crash/CrashVariantFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/PlayerData.h"
#include "game/interface/InputHandler.h"

namespace crashtest {

using phasetest::Child;

// completeClip comes from an in-class initialiser, which runs before this body, so it is ready
// when the sound group is made.
CrashVariantFixture::CrashVariantFixture() : VariantFixture("Crash") {
    BuildSound(8, [this](Sound& service) { service.uISounds.crashPhaseComplete = Group("complete", {completeClip}); });
    Settle();
}

std::shared_ptr<engine::ObjectTemplate> CrashVariantFixture::ShellTemplate(const std::string& name, Neighbours neighbours) {
    auto shell = std::make_shared<engine::ObjectTemplate>();
    shell->name = name;
    // The name and the links are captured by value because the template outlives this call; each
    // build makes a new shell from them.
    shell->build = [name, neighbours]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name);
        root.AddComponent<ChocolateEgg>();
        AddShellParts(root, neighbours);
        return root;
    };
    return shell;
}

ChocolateEggSet CrashVariantFixture::ShellRow(ModelSetType type, const std::string& name, Neighbours neighbours) {
    ChocolateEggSet row;
    row.setType = type;
    row.chocolateEggPrefab = ShellTemplate(name, std::move(neighbours));
    return row;
}

// The start sound is made once and shared by what the template builds, while the object tree is
// new on each build. The lambda copies the rows and the sound and holds no pointer to the fixture.
engine::ObjectTemplate CrashVariantFixture::VariantTemplate(std::vector<ChocolateEggSet> rows) {
    auto startSound = Group("start", {startClip});
    engine::ObjectTemplate variantTemplate;
    variantTemplate.name = "StandartCrashPhase";
    variantTemplate.build = [rows, startSound]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create("StandartCrashPhase");
        auto& variant = root.AddComponent<StandartCrashPhase>();
        variant.phaseView = &Child("view", root, {0, 0, -6}).AddComponent<engine::Camera>();

        engine::GameObject& container = Child("hammerContainer", root);
        engine::GameObject& tool = Child("hammer", container);
        variant.hammer = &tool.AddComponent<Hammer>();
        variant.hammer->body = &Child("body", tool).transform();
        variant.hammer->hitMask = 0; // swings at nothing unless a test says otherwise
        variant.hammerContainer = &container.transform();
        variant.hammerShowPoint = &Child("showPoint", root, {0, -0.5f, -2}).transform();
        variant.hammerHidePoint = &Child("hidePoint", root, {0, 3, -2}).transform();

        engine::GameObject& spot = Child("eggSpot", root);
        variant.eggSpot = &spot.AddComponent<EggSpot>();
        // Maps a step of -1..1 to -90..90, so a step of 0.5 gives 45.
        variant.eggSpot->rotationCurve = engine::AnimationCurve::Linear(-1, -90, 1, 90);
        variant.chocolateEggPlace = &Child("place", spot).transform();
        variant.capsule = &Child("capsule", spot).transform();
        variant.capsuleEndAngle = {0, 90, 0};

        auto& fx = Child("completeFx", root).AddComponent<engine::ParticleSystem>();
        // Otherwise the effect could start with the object, and seeing it play would not prove a
        // completion.
        fx.main().playOnAwake = false;
        variant.completeFxes = {&fx};
        variant.chocolateEggSets = rows;
        variant.phaseStartSound = startSound;
        root.SetActive(false);
        return root;
    };
    return variantTemplate;
}

StandartCrashPhase& CrashVariantFixture::CreateVariant(std::vector<ChocolateEggSet> rows) {
    engine::GameObject& created = engine::Instantiate(VariantTemplate(std::move(rows)));
    return *created.GetComponent<StandartCrashPhase>();
}

StandartCrashPhase& CrashVariantFixture::StartVariant(std::vector<ChocolateEggSet> rows) {
    StandartCrashPhase& variant = CreateVariant(std::move(rows));
    variant.Initialize(record);
    // Subscribed before Play, so that even a completion raised inside Play is counted.
    variant.OnComplete().Add([this] { ++completions; });
    variant.Play();
    return variant;
}

// Without a shell this returns a placeholder, so a name check fails with a readable text instead
// of following a null reference.
std::string CrashVariantFixture::ShellName(const StandartCrashPhase& variant) {
    return variant.chocolateEgg ? variant.chocolateEgg->gameObject().name() : "(no shell)";
}

// Needs a variant that already hosts a shell with at least one part, because neither is checked
// here.
void CrashVariantFixture::BreakShell(const StandartCrashPhase& variant) {
    variant.chocolateEgg->EggParts().front()->Kill(false);
}

// Leaves the pointer's position as the previous call set it; only the delta is new.
void CrashVariantFixture::Drag(engine::Vector2 delta) {
    pointer.delta = delta;
    InputHandler::OnTouchDrag.Raise(pointer);
}

void CrashVariantFixture::Up(engine::Vector2 position) {
    pointer.position = position;
    // Clears what an earlier Drag left, so the release carries no movement.
    pointer.delta = {};
    InputHandler::OnTouchUp.Raise(pointer);
}

void CrashVariantFixture::Tap(engine::Vector2 position) {
    // Set ahead of Down, which takes no position of its own; press and release then share one
    // point.
    pointer.position = position;
    Down();
    Up(position);
}

bool CrashVariantFixture::CrashEggShowed() const { return PlayerData::Instance()->tutorials.Value().crashEggShowed; }

} // namespace crashtest
