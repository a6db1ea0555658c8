/*
 * Records a figure as three lists, meshes, paints and parts, and later replays them into real
 * objects. Parts refer to the other lists, and to their parents, by index; `Paint` and `Piece` are
 * those indices handed to the caller, so they mean something only in the plan that gave them.
 * `Dress` is const and can be run many times on one plan.
 */
#include "content/templates/rooms/RoomPlan.h"

#include <algorithm>

#include "content/look/ToonMaterial.h"

using engine::Color;
using engine::Vector3;

RoomPlan::Paint RoomPlan::Plastic(std::string name, Color color, float gloss) {
    return AddPaint(Finish::Plastic, std::move(name), color, gloss);
}

RoomPlan::Paint RoomPlan::Unoutlined(std::string name, Color color, float gloss) {
    return AddPaint(Finish::Unoutlined, std::move(name), color, gloss);
}

RoomPlan::Paint RoomPlan::Glow(std::string name, Color color) { return AddPaint(Finish::Glow, std::move(name), color); }

RoomPlan::Paint RoomPlan::Detail(std::string name, Color color) { return AddPaint(Finish::Detail, std::move(name), color); }

// Each call adds a paint, even for a name and colour already planned; parts share a material only
// by being given the same `Paint`.
RoomPlan::Paint RoomPlan::AddPaint(Finish finish, std::string name, Color color, float gloss) {
    paints_.push_back({finish, std::move(name), color, gloss});
    return {static_cast<int>(paints_.size()) - 1};
}

RoomPlan::Piece RoomPlan::Part(std::string name, std::shared_ptr<engine::Mesh> mesh, Paint paint, Vector3 position,
                               Vector3 euler, Vector3 scale, const Piece* parent) {
    // Meshes are matched by pointer, not by shape: two equal boxes built separately take two
    // entries.
    auto known = std::find(meshes_.begin(), meshes_.end(), mesh);
    if (known == meshes_.end()) known = meshes_.insert(meshes_.end(), std::move(mesh));
    // A parent's `Piece` exists only once its part has been added, so a parent's index is smaller
    // than its child's. `Dress` relies on this.
    parts_.push_back({std::move(name), static_cast<int>(known - meshes_.begin()), paint.index, position, euler, scale,
                      parent ? parent->index : -1});
    return {static_cast<int>(parts_.size()) - 1};
}

void RoomPlan::Dress(Figure& figure) const {
    std::vector<std::shared_ptr<engine::Material>> materials;
    materials.reserve(paints_.size());
    for (const PaintSpec& paint : paints_) materials.push_back(MakeMaterial(paint));
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    meshes.reserve(meshes_.size());
    for (const auto& mesh : meshes_) meshes.push_back(std::make_shared<engine::Mesh>(*mesh));
    std::vector<engine::GameObject*> made;
    made.reserve(parts_.size());
    // Works in plan order, so `made[part.parent]` is already filled when a child asks for it.
    for (const PartSpec& part : parts_)
        made.push_back(&figure.Part(part.name, meshes[part.mesh], materials[part.paint], part.position, part.euler, part.scale,
                                    part.parent >= 0 ? made[part.parent] : nullptr));
}

std::shared_ptr<engine::Material> RoomPlan::MakeMaterial(const PaintSpec& paint) {
    switch (paint.finish) {
    case Finish::Glow: return ToonMaterial::Glow(paint.name, paint.color);
    case Finish::Detail: return ToonMaterial::Detail(paint.name, paint.color);
    case Finish::Plastic: return ToonMaterial::Plastic(paint.name, paint.color, paint.gloss);
    // Leaves the switch to share the plastic below, which then has its outline width set to 0.
    case Finish::Unoutlined: break;
    }
    auto material = ToonMaterial::Plastic(paint.name, paint.color, paint.gloss);
    material->SetFloat("_OutlineWidth", 0);
    return material;
}
