#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/templates/Figure.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// A figure of the room step (a room's dressing, the toy's pedestal) worked out without making an
// object: its parts in order, each with its mesh already built and its paint described. Planning
// touches no scene and no material, so it runs beside the frames; a finished plan is never
// changed, and every room dressed from it gets fresh materials and copies of the meshes (sharing
// their streams), shared between its parts the way the plan shares them.
class RoomPlan {
public:
    // A planned part, to hang others on.
    struct Piece {
        int index = -1;
    };
    // A planned paint, to give several parts one material.
    struct Paint {
        int index = -1;
    };

    // The toon looks of ToonMaterial, and its plastic without the outline.
    Paint Plastic(std::string name, engine::Color color, float gloss);
    Paint Unoutlined(std::string name, engine::Color color, float gloss);
    Paint Glow(std::string name, engine::Color color);
    Paint Detail(std::string name, engine::Color color);

    // `parent` null is the figure's root; `euler` in degrees. Parts given one mesh share it.
    Piece Part(std::string name, std::shared_ptr<engine::Mesh> mesh, Paint paint, engine::Vector3 position,
               engine::Vector3 euler = {}, engine::Vector3 scale = engine::Vector3::one(), const Piece* parent = nullptr);

    // Makes the planned parts in `figure`, in the order they were planned.
    void Dress(Figure& figure) const;

private:
    enum class Finish { Plastic, Unoutlined, Glow, Detail };
    struct PaintSpec {
        Finish finish;
        std::string name;
        engine::Color color;
        float gloss;
    };
    struct PartSpec {
        std::string name;
        int mesh;
        int paint;
        engine::Vector3 position, euler, scale;
        int parent;
    };

    Paint AddPaint(Finish finish, std::string name, engine::Color color, float gloss = 0);
    static std::shared_ptr<engine::Material> MakeMaterial(const PaintSpec& paint);

    std::vector<std::shared_ptr<const engine::Mesh>> meshes_;
    std::vector<PaintSpec> paints_;
    std::vector<PartSpec> parts_;
};
