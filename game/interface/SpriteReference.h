#pragma once

#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/ui/Sprite.h"

// The sprite a screen shows from a data record; none for an unset reference or a failed load
// (the asset system has said why).
inline std::shared_ptr<engine::Sprite> LoadSprite(const engine::AssetReferenceT<engine::Sprite>& reference) {
    if (!reference.RuntimeKeyIsValid()) return nullptr;
    return reference.LoadAssetAsync().WaitForCompletion();
}
