/*
 * Holds the drawing state shared by canvas elements and reports changes to it, as well as
 * creation, destruction, enabling and disabling, through UiChanges. The base texture is plain
 * white, so a subclass without its own picture shows just its colours.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

Graphic::Graphic() { UiChanges::Touch(); }

Graphic::~Graphic() { UiChanges::Touch(); }

void Graphic::SetDirty() { UiChanges::Touch(); }

void Graphic::SetColor(Color color) {
    // Setting the same colour again reports no change, so repeated calls cost no rebuild.
    if (color == color_) return;
    color_ = color;
    SetDirty();
}

void Graphic::SetRaycastTarget(bool target) {
    raycastTarget_ = target;
    SetDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetDirty();
}

void Graphic::SetTint(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    SetDirty();
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture2D::white(); }

void Graphic::OnCreate() { RectTransform::Ensure(gameObject()); }

void Graphic::OnEnable() { SetDirty(); }

void Graphic::OnDisable() { SetDirty(); }

} // namespace engine
