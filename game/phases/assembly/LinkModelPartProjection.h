#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenSequence.h"
#include "game/qvtoon/QvToonMaterial.h"

namespace engine {
class Renderer;
} // namespace engine
class LinkModelPart;

// The ghost of a part in its place inside the toy's body: the magnet that takes the part in,
// and a pulse between the normal and the highlighted look while the part is held.
class LinkModelPartProjection : public engine::Behaviour {
public:
    using QvToonMaterial = Dorvik::UltimateQvToon::QvToonMaterial;

    bool showMagniteRadius = true;
    bool showRotateRadius = false;
    // Measure from the centres of the renderers' bounds, not from the transforms.
    bool rendererCenter = true;
    float magniteRadius = 0.5f;
    float rotateRadius = 0.5f;
    engine::Vector3 magniteOffset{};
    engine::Vector3 rotateCenterOffset{};
    float highlightDuration = 0.5f;

    bool IsHided() const { return isHided; }
    bool IsHighlighting() const { return isHighlighting; }
    engine::Renderer* Renderer() const { return renderer.get(); }

    void Initialize(const QvToonMaterial& normal, const QvToonMaterial& highlight);
    bool IsPartInMagniteRange(const LinkModelPart& part) const;
    bool IsPointInMagniteRange(engine::Vector3 point) const;
    bool IsPartInRotateRange(const LinkModelPart& part) const;
    void Show();
    void Hide();
    void Highlight(bool asCorrect);
    void UnHightlight();

private:
    bool IsPartInSphere(const LinkModelPart& part, engine::Vector3 offset, float radius) const;
    void FindRenderer();
    // The seven blends of the slot's own look toward `to`, each over `duration`.
    void BlendToward(const QvToonMaterial& to, float duration, engine::TweenSequence* joined);

    engine::Ref<engine::Renderer> renderer;
    bool isHighlighting = false;
    bool isHided = false;
    std::optional<QvToonMaterial> defaultQvMaterial;
    std::optional<QvToonMaterial> highlightQvMaterial;
    std::optional<QvToonMaterial> blendedMat;
    engine::TweenSequence animationS;
};
