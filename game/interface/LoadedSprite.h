#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The sprite a data record names, shown in an image once it has loaded, so that a screen
// opening never waits on the loader. A newer request supersedes one still on its way; the
// shown sprite stays cached until it is superseded.
class LoadedSprite {
public:
    LoadedSprite() = default;
    LoadedSprite(const LoadedSprite&) = delete;
    LoadedSprite& operator=(const LoadedSprite&) = delete;
    ~LoadedSprite() { GiveBack(); }

    // An unset reference clears the image at once; a failed load clears it when it fails (the
    // asset system has said why).
    void Show(engine::Image& image, const engine::AssetReferenceT<engine::Sprite>& reference);

private:
    void GiveBack() {
        if (load_.IsValid()) load_.Release();
    }

    engine::AssetHandle<engine::Sprite> load_;
};
