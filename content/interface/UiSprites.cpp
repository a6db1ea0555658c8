/*
 * Waits for the named texture to finish loading, then makes a sprite over it.
 */
#include "content/interface/UiSprites.h"

#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Sprite> UiSprites::Load(std::string_view name) {
    auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
    std::shared_ptr<engine::Texture2D> texture = assets.LoadAsync<engine::Texture2D>(name).WaitForCompletion();
    if (!texture) return nullptr;
    // Clamped, so filtering at a border does not bring in the opposite edge.
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return engine::Sprite::Create(texture, std::string(name));
}
