/*
 * Fills a capsule-shaped shell with small blocks and wires up what opens it. `Build` hangs each
 * block under "Blocks" and also lists it in the scatter component, so the same tiles are first
 * posed together and later thrown one by one. The opening clip scales and tilts the "Blocks"
 * holder and carries the event that starts the scatter. The holder's name is repeated in the clip
 * and in the shrink, and must match in each place.
 */
#include "content/templates/VoxelCapsuleTemplate.h"

#include <algorithm>
#include <cmath>

#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/CapsuleEffects.h"
#include "content/templates/CapsuleArt.h"
#include "content/templates/CapsuleOpeningController.h"
#include "content/templates/Figure.h"
#include "engine/render/Animator.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/VoxelCapsuleExplosionAnimator.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kBlock = VoxelCapsuleTemplate::kBlock;

// How far `p` lies outside the capsule's surface (negative inside).
float CapsuleDistance(Vector3 p) {
    // Half the length of the straight section between the two round ends. Clamping y to it finds
    // the nearest point on the capsule's axis, from which the radius is measured. The radius must
    // not exceed half the height, as std::clamp needs its lower bound no greater than its upper.
    float half = CapsuleArt::kHeight / 2 - CapsuleArt::kRadius;
    float y = std::clamp(p.y, -half, half);
    return Vector3::Distance(p, {0, y, 0}) - CapsuleArt::kRadius;
}

// The blocks of one layer of the shell: the grid cells whose centres lie within a block of the
// surface, inside it.
std::vector<Vector3> BlockCentres() {
    std::vector<Vector3> centres;
    // The height sets the reach for x and z too, since the capsule is no wider than it is tall.
    // The half-cell offset below puts centres at ..., -0.04, 0.04, ..., symmetric about each axis.
    int reach = static_cast<int>(std::ceil(CapsuleArt::kHeight / 2 / kBlock));
    for (int y = -reach; y < reach; ++y)
        for (int z = -reach; z < reach; ++z)
            for (int x = -reach; x < reach; ++x) {
                Vector3 centre((x + 0.5f) * kBlock, (y + 0.5f) * kBlock, (z + 0.5f) * kBlock);
                float d = CapsuleDistance(centre);
                // Keeps depths from 0 up to, but not including, one block (0.08), which leaves the
                // inside hollow.
                if (d <= 0 && d > -kBlock) centres.push_back(centre);
            }
    return centres;
}

// The blocks bulge out and the capsule wobbles harder as the opening nears its burst.
std::shared_ptr<const engine::AnimationClip> OpeningClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Voxel capsule opening";
    clip->loop = false;
    clip->sample = [](GameObject& target, float t) {
        engine::Transform* blocks = target.transform().Find("Blocks");
        if (!blocks) return;
        // Both terms are zero at t = 0, so the opening starts from the resting pose without a
        // jump; at t = 1 the swell is 1.12. The wobble is added across and subtracted in height,
        // so the capsule squashes and stretches by turns.
        float swell = 1 + 0.12f * t * t;
        float wobble = std::sin(t * 60) * 0.05f * t;
        blocks->SetLocalScale({swell + wobble, swell - wobble, swell + wobble});
        blocks->SetLocalEulerAngles({0, 0, std::sin(t * 85) * 4 * t});
    };
    clip->events = {{VoxelCapsuleTemplate::kScatterTime, "Animate"}};
    return clip;
}

} // namespace

GameObject& VoxelCapsuleTemplate::Build() {
    Figure figure("VoxelCapsule");
    GameObject& root = figure.root();
    auto top = ToonMaterial::Plastic("Voxel capsule top", CapsuleArt::kTop, 0.6f);
    auto bottom = ToonMaterial::Plastic("Voxel capsule bottom", CapsuleArt::kBottom, 0.5f);
    auto seam = ToonMaterial::Plastic("Voxel capsule seam", CapsuleArt::kSeam, 0.5f);
    for (const auto& material : {top, bottom, seam}) material->SetFloat("_OutlineWidth", 1.4f);
    // Each block fills 94% of its cell, 0.0752 of 0.08, which leaves a thin gap between
    // neighbours.
    auto block = PrimitiveMesh::RoundedBox(Vector3::one() * (kBlock * 0.94f), kBlock * 0.22f);

    GameObject& blocks = GameObject::Create("Blocks");
    blocks.transform().SetParent(&root.transform(), false);
    auto& scatter = root.AddComponent<VoxelCapsuleExplosionAnimator>();
    // Rows sit at y = ±0.04, ±0.12 and so on, so the test against 0.08 gives the seam colour to
    // the two rows at ±0.04, one on each side of the waist.
    for (Vector3 centre : BlockCentres()) {
        // The middle row is the seam, as on the plastic capsule.
        const auto& material = std::fabs(centre.y) < kBlock ? seam : centre.y > 0 ? top : bottom;
        GameObject& tile = figure.Part("Block", block, material, centre, {}, Vector3::one(), &blocks);
        scatter.tiles.emplace_back(&tile.transform());
    }
    GameObject& toysPoint = GameObject::Create("ToysPoint");
    toysPoint.transform().SetParent(&root.transform(), false);
    scatter.trails = {&CapsuleEffects::Sparkles(root, Vector3::zero()).gameObject()};
    scatter.domain = &root.transform();
    scatter.prefabDomain = &root.transform();
    scatter.radius = {0.5f, 0.9f};
    scatter.rotationSpeed = {240, 520};
    scatter.jumpHeight = {0.25f, 0.6f};
    scatter.delay = {0, 0.12f};
    scatter.duration = {0.45f, 0.75f};
    scatter.scaleDownDuration = 0.35f;

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(CapsuleOpeningController::Build("Voxel capsule", OpeningClip(),
                                                           CapsuleOpeningController::Shrink("Blocks", 0.25f)));
    auto& capsule = root.AddComponent<Capsule>();
    capsule.toysPoint = &toysPoint.transform();
    capsule.hideObjects = {&blocks};
    capsule.hideCapsulePartsByAnimation = true;
    return root;
}
