#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Material;
class RectTransform;
class Texture;

// Something a canvas draws: a coloured mesh over the element's rectangle with one texture.
// Pointer hits land on graphics whose raycastTarget is set, whatever their colour's alpha, so
// a fully transparent graphic still takes touches.
class Graphic : public Component {
public:
    ~Graphic() override;

    Color color() const { return color_; }
    void SetColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);
    // Null draws with the default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Multiplied into the colour when drawn; buttons and toggles tint their target graphic
    // through it, so the colour set by game code is never overwritten.
    Color tint() const { return tint_; }
    void SetTint(Color tint);

    RectTransform& rectTransform() const;

    // The triangles of this graphic in its local space; `pixelsPerUnit` is how many screen
    // pixels one unit covers, for graphics that rasterize (text).
    virtual void Populate(UiMesh& mesh, float pixelsPerUnit) = 0;
    virtual std::shared_ptr<Texture> mainTexture() const;
    // The size it would like in a layout, per axis; negative where it has no wish.
    virtual Vector2 preferredSize() const { return {-1, -1}; }

protected:
    Graphic();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Anything that changes what is drawn.
    static void SetDirty();

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

} // namespace engine
