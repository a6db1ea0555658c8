/*
 * Tests whether a part is near enough to its slot and draws the slot's ghost. Initialize stores
 * the normal and highlighted looks and gives the renderer a clone, and all blending is done on
 * that clone. Highlight starts an endless pulse between the looks, UnHightlight stops it and fades
 * back, and Hide ends it and switches the renderer off.
 */
#include "game/phases/assembly/LinkModelPartProjection.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/qvtoon/QvToonMaterialTweens.h"

namespace {
constexpr float kUnHighlightShare = 0.2f;
} // namespace

using Dorvik::UltimateQvToon::QvToonMaterialTweens;

void LinkModelPartProjection::FindRenderer() {
    renderer = GetComponent<engine::Renderer>();
    if (!renderer) renderer = GetComponentInChildren<engine::Renderer>(true);
}

void LinkModelPartProjection::Initialize(const QvToonMaterial& normal, const QvToonMaterial& highlight) {
    FindRenderer();
    defaultQvMaterial = normal;
    highlightQvMaterial = highlight;
    blendedMat = normal.Clone();
    // The looks are stored even without a renderer, so the pulse can still run, just with nothing
    // to draw it.
    if (!renderer) return;
    // Every material slot draws this slot's own clone, so its pulse touches no other slot.
    renderer->SetSharedMaterials(
        std::vector<std::shared_ptr<engine::Material>>(renderer->sharedMaterials().size(), blendedMat->SourceMaterial()));
}

bool LinkModelPartProjection::IsPartInSphere(const LinkModelPart& part, engine::Vector3 offset, float radius) const {
    engine::Vector3 centre = transform().position();
    engine::Vector3 partAt = part.transform().position();
    // Bounds centres are used only if both sides have a renderer; otherwise both fall back to
    // their transforms, so a centre is never compared with a pivot.
    if (rendererCenter && renderer && part.Renderer()) {
        centre = renderer->bounds().center;
        partAt = part.Renderer()->bounds().center;
    }
    // The offset is added in world axes and does not turn with the slot. The edge counts as
    // inside: with a radius of 0.5, a part exactly 0.5 away is in range.
    return engine::Vector3::Distance(centre + offset, partAt) <= radius;
}

bool LinkModelPartProjection::IsPartInMagniteRange(const LinkModelPart& part) const {
    return IsPartInSphere(part, magniteOffset, magniteRadius);
}

bool LinkModelPartProjection::IsPartInRotateRange(const LinkModelPart& part) const {
    return IsPartInSphere(part, rotateCenterOffset, rotateRadius);
}

bool LinkModelPartProjection::IsPointInMagniteRange(engine::Vector3 point) const {
    // From the slot's own place even with rendererCenter: the finger is not a renderer.
    return engine::Vector3::Distance(transform().position() + magniteOffset, point) <= magniteRadius;
}

// Looks the renderer up itself when needed, as Hide does, so it does not depend on Initialize
// having run.
void LinkModelPartProjection::Show() {
    if (!renderer) FindRenderer();
    if (renderer) renderer->SetEnabled(true);
    isHided = false;
}

void LinkModelPartProjection::Hide() {
    if (animationS.IsPlaying()) animationS.Kill();
    if (!renderer) FindRenderer();
    if (renderer) renderer->SetEnabled(false);
    isHighlighting = false;
    isHided = true;
}

void LinkModelPartProjection::Highlight(bool /*asCorrect*/) {
    // Repeated calls during a pulse stop here, which keeps it from restarting from the beginning.
    if (isHighlighting) return;
    isHighlighting = true;
    // Initialize fills this together with the two stored looks, so this one check covers the
    // highlighted look used below.
    if (!blendedMat) return;
    animationS = engine::Tweens::Sequence(*this);
    BlendToward(*highlightQvMaterial, highlightDuration, &animationS);
    // Endless, there and back: at the default 0.5 seconds a full pulse takes one second.
    animationS.SetLoops(-1, engine::LoopType::Yoyo);
}

void LinkModelPartProjection::UnHightlight() {
    isHighlighting = false;
    if (!animationS.IsPlaying()) return;
    animationS.Kill();
    // The pulse can be stopped anywhere between the looks, so the way back starts from the current
    // one. By default it takes 0.5 * 0.2 = 0.1 seconds.
    BlendToward(*defaultQvMaterial, highlightDuration * kUnHighlightShare, nullptr);
}

void LinkModelPartProjection::BlendToward(const QvToonMaterial& to, float duration, engine::TweenSequence* joined) {
    QvToonMaterial& from = *blendedMat;
    // A pulse starts its shadow colour from the normal look, even if an earlier fade back left the
    // clone in between; a fade back starts from the colour on show.
    const engine::Color shadowFrom = joined ? defaultQvMaterial->ShadowColor() : from.ShadowColor();
    const std::vector<engine::Tween> blends{
        QvToonMaterialTweens::DOBlendColor(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendLightRamp(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendGradient(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendSS(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendFade(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendFresnel(*this, from, to, duration),
        QvToonMaterialTweens::DOBlendSingleParameter(*this, from, shadowFrom, to.ShadowColor(), duration,
                                                     [from](engine::Color color) mutable { from.SetShadowColor(color); }),
    };
    if (!joined) return;
    // A tween sequence plays its tweens on their own eases, so the pulse's ease goes on each.
    for (size_t i = 0; i < blends.size(); ++i) {
        engine::Tween blend = blends[i];
        blend.SetEase(engine::Ease::InOutCubic);
        // The first blend opens the sequence and the other six start alongside it, so one pass
        // lasts one duration rather than seven.
        if (i == 0) joined->Append(blend);
        else joined->Join(blend);
    }
}
