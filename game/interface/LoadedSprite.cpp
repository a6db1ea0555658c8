#include "game/interface/LoadedSprite.h"

void LoadedSprite::Show(engine::Image& image, const engine::AssetReferenceT<engine::Sprite>& reference) {
    // Asked for before the last one is given back, so the same sprite is not loaded again.
    engine::AssetHandle<engine::Sprite> next;
    if (reference.RuntimeKeyIsValid()) next = reference.LoadAssetAsync();
    GiveBack();
    load_ = next;
    if (!next.IsValid()) {
        image.SetSprite(nullptr);
        return;
    }
    // The image owns the listener, so it does not run once the image is gone.
    next.AddCompleted(image, [&image](engine::AssetHandle<engine::Sprite>& done) { image.SetSprite(done.result()); });
}
