#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// Builds a figure out of meshes, one child object a part, the way an artist would assemble a
// toy from primitives: the root at the origin, parts placed in the parent's space. Figures face
// the viewer, -Z.
class Figure {
public:
    explicit Figure(std::string name);

    engine::GameObject& root() { return root_; }

    // `parent` null is the root; `euler` in degrees.
    engine::GameObject& Part(std::string name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                             engine::Vector3 position, engine::Vector3 euler = {},
                             engine::Vector3 scale = engine::Vector3::one(), engine::GameObject* parent = nullptr);
    // A pair of glossy eyes, each with a catch-light, on the front of `head` about `centre`.
    void Eyes(engine::GameObject& head, engine::Vector3 centre, float spacing, float size);
    // Two rosy cheeks below and outside the eyes.
    void Cheeks(engine::GameObject& head, engine::Vector3 centre, float spacing, float size);
    // A small smile: a half-buried squashed ring.
    void Smile(engine::GameObject& head, engine::Vector3 centre, float width, std::shared_ptr<engine::Material> material);
    // The same in a small dark detail colour.
    void Smile(engine::GameObject& head, engine::Vector3 centre, float width, engine::Color color);

private:
    engine::GameObject& root_;
};
