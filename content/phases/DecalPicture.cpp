/*
 * Calls `picture` once the component is created and puts the result in the decal's material under
 * `textureName`.
 */
#include "content/phases/DecalPicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/phases/sticker/MeshDecal.h"

void DecalPicture::OnCreate() {
    auto* decal = GetComponent<MeshDecal>();
    // With no decal, material or picture source, the decal stays as it was.
    if (!decal || !decal->material() || !picture) return;
    decal->material()->SetTexture(textureName, picture());
}
