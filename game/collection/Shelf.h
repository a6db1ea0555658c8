#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/ModelSetType.h"

namespace engine {
class TextMesh;
class Transform;
} // namespace engine
namespace Localization {
class LocalizationText;
}
class Location;
class ShelfEnvironment;

// One set's shelf in a keeper: its name while open, "set_unknown" while closed, the keeper
// view's shelf object, the decorations of a complete set, their confetti and the set's room.
class Shelf : public engine::Behaviour {
public:
    static constexpr const char* kUnknownKey = "set_unknown";

    ModelSetType SetType() const { return setType; }
    ::Location* Location() const { return location.get(); }
    engine::Transform* LocationAim() const { return locationAim.get(); }
    // Found among the children on first use.
    ::ShelfEnvironment* ShelfEnvironment();
    int ShelfId() const { return shelfId; }
    void SetShelfId(int id) { shelfId = id; }

    // Once per shelf.
    void InitializeShelfObject(const engine::ObjectTemplate& shelfObjectTemplate);
    void SpawnFullOpenFx();
    void ShowEnviroment(bool immediate);
    void HideEnviroment(bool immediate);
    void HideLocation();
    void ShowLocation();
    void Open();
    void Close();

    ModelSetType setType = Monsters;
    std::string setName;
    engine::Color closeColor;
    engine::Color openColor;
    engine::Ref<::Location> location;
    engine::Ref<engine::Transform> locationAim;
    engine::Ref<engine::TextMesh> nameTMP;
    std::shared_ptr<engine::ObjectTemplate> fullOpenFx;
    engine::Ref<Localization::LocalizationText> localizationText;
    engine::Ref<engine::Transform> shelfObject;
    engine::Ref<::ShelfEnvironment> shelfEnvironment;
    engine::Ref<engine::GameObject> activeFullOpenFx;
    bool shelfObjectInitialized = false;

protected:
    void OnDisable() override;

private:
    // Whether an opened shelf shows its decorations now; the level's own set waits for the
    // finish to show them after the landing.
    bool ShowsEnvironmentWhenOpened() const;
    void KillFullOpenFx();

    int shelfId = 0;
    bool environmentLookedUp = false;
};
