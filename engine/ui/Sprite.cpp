/*
 * Pairs a shared texture with a pixel region that the constructor clips to the texture's bounds.
 * Both Create overloads go through that constructor, and uvRect divides the stored region by the
 * same bounds.
 */
#include "engine/ui/Sprite.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Rect WholeTexture(const Texture* texture) {
    // Without a texture a unit square stands in, which keeps the divisions in uvRect defined.
    return texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                   : Rect(0, 0, 1, 1);
}

} // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name)
    : texture_(std::move(texture)), name_(std::move(name)) {
    // Reads the member, because the parameter has already been moved from.
    Rect whole = WholeTexture(texture_.get());
    rect_ = Rect::Intersect(rect, whole);
    if (rect_.empty()) {
        Log::Warning(Format("Sprite '{0}': region {1} lies outside its {2}x{3} texture; using the whole texture", name_,
                            rect, whole.width, whole.height));
        rect_ = whole;
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    Rect whole = WholeTexture(texture.get());
    return std::make_shared<Sprite>(std::move(texture), whole, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), rect, std::move(name));
}

Rect Sprite::uvRect() const {
    Rect whole = WholeTexture(texture_.get());
    // A 64 by 64 region at (64, 0) in a 256 by 256 texture gives (0.25, 0, 0.25, 0.25).
    return {rect_.x / whole.width, rect_.y / whole.height, rect_.width / whole.width, rect_.height / whole.height};
}

} // namespace engine
