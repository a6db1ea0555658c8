/*
 * Creates the step's root object with its dispatcher, then gives that its registry and fallback
 * set type.
 */
#include "content/phases/CrashPhaseTemplate.h"

#include "content/scene/StartupContent.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "game/phases/crash/CrashPhase.h"

engine::GameObject& CrashPhaseTemplate::Build() {
    engine::GameObject& root = engine::GameObject::Create("CrashPhase");
    auto& dispatcher = root.AddComponent<CrashPhase>();
    // Waits for the load to finish, so the registry is assigned before the root is handed back.
    dispatcher.phaseData = engine::Scene::Current()
                               .System<engine::AssetSystem>()
                               .LoadAsync<Code::Data::CrashPhaseLinksData>(StartupContent::kCrashPhases)
                               .WaitForCompletion();
    dispatcher.defaultSetType = Beach;
    return root;
}
