/*
 * Builds the scene objects and resets the static state that the phase variant tests start from;
 * the fixture in the header calls these in its constructor and repeats the reset on teardown.
 */
#include "tests/game/phases/VariantFixture.h"

#include "engine/core/Transform.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"

namespace phasetest {

engine::GameObject& Child(const std::string& name, engine::GameObject& parent, engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    // Set after parenting, so the position is read in the parent's space.
    object.transform().SetLocalPosition(position);
    return object;
}

void ResetVariantFlags() {
    GameStash::set = nullptr;
    GameStash::eggFromChoice = nullptr;
    GameStash::disableUI = false;
    InputHandler::data = nullptr;
}

engine::Camera& CreateRig() {
    engine::GameObject& rigObject = engine::GameObject::Create("Main Camera");
    rigObject.SetTag("MainCamera");
    engine::Camera& camera = rigObject.AddComponent<engine::Camera>();
    rigObject.AddComponent<Eye>();
    return camera;
}

VibrationInitiator& CreateVibration() {
    auto& vibration = engine::GameObject::Create("Vibration").AddComponent<VibrationInitiator>();
    vibration.isActive = true;
    // The component's switch alone is not enough: the player's setting must be on too, or no
    // haptic plays.
    PlayerData::Instance()->settings.EditValue().isVibrationEnable = true;
    PlayerData::Instance()->settings.Save();
    return vibration;
}

} // namespace phasetest
