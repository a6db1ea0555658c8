/*
 * Builds a scene of set shelves to be photographed, picked by the view's name. Build first
 * registers templates, localization and data, then adds the collection services and the light, and
 * last calls the function for the view, which sets its own camera and places its shelves. Showing
 * or hiding the toys is left to a delayed call on each shelf, so it happens after Build's placing
 * and not during it.
 */
#include "tests/shelves/ShelfShotScene.h"

#include <vector>

#include "content/scene/SceneLook.h"
#include "content/scene/StartupContent.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/collection/Shelf.h"
#include "game/core/DataAssetLoaders.h"
#include "game/collection/ShelfItem.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"

using engine::Vector3;

namespace {

constexpr float kShelfStep = 1.1f;

// Null, with an error logged, when the set has no shelf template; the callers then go on without
// that shelf.
Shelf* Place(const std::string& setType, Vector3 position) {
    const engine::ObjectTemplate* shelfTemplate = engine::ObjectTemplates::Find("Shelf_" + setType);
    if (!shelfTemplate) {
        engine::Log::Error("Shelf shot: no shelf for " + setType);
        return nullptr;
    }
    return engine::Instantiate(*shelfTemplate, position, engine::Quaternion::identity()).GetComponent<Shelf>();
}

// Once created, as the container would show it.
void Display(Shelf& shelf, bool collected) {
    engine::Tweens::DelayedCall(shelf, 0, [&shelf, collected] {
        for (ShelfItem* item : shelf.GetComponentsInChildren<ShelfItem>(true)) {
            if (collected) item->Show();
            else item->Hide(true);
        }
        if (!collected) {
            shelf.Close();
            return;
        }
        shelf.Open();
        shelf.ShowEnviroment(true);
    });
}

// Three sets a shot, one above the other as in a keeper: `half` 0 the first three, 1 the rest.
void Collected(int half) {
    const auto& sets = CollectionArt::Sets();
    SceneLook::AddMainCamera({0, 1.55f, -7.2f}, {0, 1.45f, 0}, 40);
    for (size_t row = 0; row < 3; ++row) {
        // For `half` 1 the rows take sets 3, 4 and 5, at heights 2.4, 1.3 and 0.2. A shorter list
        // ends the loop early, and sets past the sixth are not shown.
        const size_t i = static_cast<size_t>(half) * 3 + row;
        if (i >= sets.size()) break;
        if (Shelf* shelf = Place(sets[i].setType, {0, static_cast<float>(2 - row) * kShelfStep + 0.2f, 0})) Display(*shelf, true);
    }
}

// The first two sets stand at heights 1.4 and 0.3; the list is indexed without a check, so it must
// hold at least two.
void Silhouettes() {
    SceneLook::AddMainCamera({0, 1.1f, -6.6f}, {0, 0.95f, 0}, 40);
    const auto& sets = CollectionArt::Sets();
    for (int i = 0; i < 2; ++i)
        if (Shelf* shelf = Place(sets[static_cast<size_t>(i)].setType, {0, (1 - i) * kShelfStep + 0.3f, 0})) Display(*shelf, false);
}

void Confetti(const std::string& setType) {
    SceneLook::AddMainCamera({0, 0.75f, -5.6f}, {0, 0.55f, 0}, 40);
    Shelf* shelf = Place(setType, {0, 0, 0});
    if (!shelf) return;
    Display(*shelf, true);
    // This delay must stay longer than the zero in Display, so that the toys are shown and the
    // shelf opened before the effect spawns.
    engine::Tweens::DelayedCall(*shelf, 0.05f, [shelf] {
        shelf->ShowEnviroment(false);
        shelf->SpawnFullOpenFx();
    });
}

} // namespace

bool ShelfShotScene::Build(const std::string& view) {
    ContentTemplates::Register();
    // The closed shelves' labels are localized.
    if (!Moravel::isInitialized()) Moravel::init(MoravelConfig());
    DataAssetLoaders::Register();
    engine::ConstructionScope scope;
    // The shelves read their sets from the collection data.
    StartupContent::AddCollectionServices();
    SceneLook::AddToonLight();
    // The last character gives the half, '1' - '0' being 1. For confetti, substr(9) drops the nine
    // characters of the prefix and leaves the set type.
    if (view == "collected:0" || view == "collected:1") Collected(view.back() - '0');
    else if (view == "silhouettes") Silhouettes();
    else if (view.rfind("confetti:", 0) == 0) Confetti(view.substr(9));
    else return false;
    // True says only that the view's name was known: a shelf without a template is logged, not
    // reported here.
    return true;
}
