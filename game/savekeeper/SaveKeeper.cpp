/*
 * Makes the one keeper from its template on first demand and hands out the stored one afterwards.
 * A failure is logged and leaves `instance` unset, so the next call tries again.
 */
#include "game/savekeeper/SaveKeeper.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace Dorvik::SaveKeeper {

SaveKeeper* SaveKeeper::Instance() {
    if (instance) return instance.get();
    const engine::ObjectTemplate* keeperTemplate = engine::ObjectTemplates::Find(kTemplateName);
    if (!keeperTemplate) {
        engine::Log::Error(engine::Format("SaveKeeper: no template \"{0}\"; there is no save keeper", kTemplateName));
        return nullptr;
    }
    engine::GameObject& keeper = engine::Instantiate(*keeperTemplate);
    keeper.SetActive(false);
    SaveKeeper* component = keeper.GetComponent<SaveKeeper>();
    if (!component) {
        engine::Log::Error(engine::Format("SaveKeeper: the template \"{0}\" carries no keeper", kTemplateName));
        // The object has already been instantiated here; left alone, each further call would add
        // another one without a keeper.
        engine::Destroy(keeper);
        return nullptr;
    }
    engine::DontDestroyOnLoad(keeper);
    instance = component;
    return component;
}

} // namespace Dorvik::SaveKeeper
