/*
 * Puts a wrapper together from a sheet mesh: a bone per row, an outer and an inner skinned surface
 * on those bones, and an animator whose clip is computed instead of keyed. When the animator
 * samples the clip, the captured PeelPoser asks FoilPeel for the row poses and writes them to the
 * wrapper's first children. Bone order, row order and child order must therefore agree.
 */
#include "content/phases/FoilWrapperTemplate.h"

#include <vector>

#include "content/phases/FoilPeel.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Poses the bones only when the time has moved, so a resting wrapper is not skinned again.
struct PeelPoser {
    FoilPeel peel;
    int bones = 0;
    // Outside the 0 to 1 range of peel times, so the first sample at time 0 is still applied.
    float shown = -1;
    std::vector<FoilPeel::BonePose> poses;

    void Apply(GameObject& wrapper, float time) {
        if (time == shown) return;
        shown = time;
        peel.Pose(time, poses);
        // Child i is taken as the bone of row i. The bones are created first and in row order; an
        // object inserted before them would be posed in their place.
        for (int i = 0; i < bones && i < wrapper.transform().childCount(); ++i) {
            Transform* bone = wrapper.transform().GetChild(i);
            const FoilPeel::BonePose& pose = poses[static_cast<size_t>(i)];
            bone->SetLocalPosition(pose.position);
            bone->SetLocalRotation(pose.rotation);
            bone->SetLocalScale(engine::Vector3::one() * pose.scale);
        }
    }
};

std::shared_ptr<engine::AnimatorController> PeelController(const FoilSheetMesh::Sheet& sheet, const std::string& name) {
    // Each controller gets its own poser. Sharing one between wrappers would go wrong, since after
    // posing the first, the unchanged time would make it skip the second.
    auto poser = std::make_shared<PeelPoser>(PeelPoser{FoilPeel(sheet), static_cast<int>(sheet.rows.size()), -1, {}});
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name + " peel";
    clip->loop = false;
    clip->sample = [poser](GameObject& target, float time) { poser->Apply(target, time); };
    auto controller = std::make_shared<engine::AnimatorController>(name + " peel");
    controller->AddFloat(FoilWrapperTemplate::kTimeParameter);
    // Binds the state to the parameter, so the peel goes forward, back or stands still as the
    // float is set, and not with the clock.
    controller->AddState("Peel", clip).timeParameter = FoilWrapperTemplate::kTimeParameter;
    return controller;
}

// Creates the bones in the sheet's rest pose, with index i for row i.
std::vector<Transform*> AddBones(GameObject& wrapper, const FoilSheetMesh::Sheet& sheet) {
    std::vector<Transform*> bones;
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        GameObject& bone = GameObject::Create("Row_" + std::to_string(i));
        bone.transform().SetParent(&wrapper.transform(), false);
        bone.transform().SetLocalPosition(sheet.rows[i].origin);
        bone.transform().SetLocalRotation(sheet.rows[i].rotation);
        bones.push_back(&bone.transform());
    }
    return bones;
}

} // namespace

Foil& FoilWrapperTemplate::Build(const std::string& name, const FoilSheetMesh::Settings& settings,
                                 std::shared_ptr<engine::Material> outside, std::shared_ptr<engine::Material> inside) {
    FoilSheetMesh::Sheet sheet = FoilSheetMesh::Build(settings);
    GameObject& wrapper = GameObject::Create(name);
    // Must come before the inner surface's object is created, so that the bones take the first
    // child indices.
    std::vector<Transform*> bones = AddBones(wrapper, sheet);

    wrapper.AddComponent<engine::Animator>().SetController(PeelController(sheet, name));
    auto& outer = wrapper.AddComponent<engine::SkinnedMeshRenderer>();
    outer.SetSharedMesh(sheet.outside);
    outer.SetBones(bones);
    outer.SetSharedMaterial(std::move(outside));

    GameObject& back = GameObject::Create(kInsideName);
    back.transform().SetParent(&wrapper.transform(), false);
    auto& inner = back.AddComponent<engine::SkinnedMeshRenderer>();
    inner.SetSharedMesh(sheet.inside);
    // The same bones as the outer surface, so the two sides move together and need posing once.
    inner.SetBones(bones);
    inner.SetSharedMaterial(std::move(inside));

    Foil& foil = wrapper.AddComponent<Foil>();
    foil.skinnedMeshOutside = &outer;
    return foil;
}
