#include "content/templates/ChocolateShellTemplate.h"

#include <mutex>
#include <thread>

#include "content/look/ToonMaterial.h"
#include "game/phases/crash/ChocolateEgg.h"
#include "game/phases/crash/EggPart.h"
#include "engine/physics/HullCache.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using engine::GameObject;

namespace {

// Light enough that a blow of the hammer throws a tile clear, tumbling, in well under a second.
constexpr float kTileMass = 0.4f;
constexpr float kTileDrag = 0.3f;
constexpr float kTileAngularDrag = 2.0f;

std::string PartName(int index) {
    std::string digits = std::to_string(index);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "Part_" + digits;
}

EggPart& AddTile(GameObject& shell, int index, const VoronoiShellMesh::Tile& tile,
             const std::vector<std::shared_ptr<engine::Material>>& materials) {
    GameObject& part = GameObject::Create(PartName(index));
    part.transform().SetParent(&shell.transform(), false);
    part.transform().SetLocalPosition(tile.centroid);
    part.AddComponent<engine::MeshFilter>().SetSharedMesh(tile.mesh);
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterials(materials);
    auto& collider = part.AddComponent<engine::MeshCollider>();
    collider.SetConvex(true);
    collider.SetMesh(tile.hull, {});
    auto& body = part.AddComponent<engine::Rigidbody>();
    body.SetMass(kTileMass);
    body.SetDrag(kTileDrag);
    body.SetAngularDrag(kTileAngularDrag);
    body.SetIsKinematic(true);
    return part.AddComponent<EggPart>();
}

} // namespace

const std::vector<VoronoiShellMesh::Tile>& ChocolateShellTemplate::Tiles() {
    // Never destroyed: the thread cutting them ahead may still be at it when the process ends.
    static const auto* tiles = new std::vector<VoronoiShellMesh::Tile>(VoronoiShellMesh::Build({}));
    return *tiles;
}

namespace {

// The tiles, and their colliders' hulls at the shell's own scale.
void CutTiles() {
    for (const auto& tile : ChocolateShellTemplate::Tiles()) engine::HullCache::Get(tile.hull, engine::Vector3::one());
}

} // namespace

void ChocolateShellTemplate::PrepareTiles() {
    static std::once_flag started;
    std::call_once(started, [] { std::thread(CutTiles).detach(); });
}

int ChocolateShellTemplate::MinimumCount() { return static_cast<int>(Tiles().size()) / 10; }

GameObject& ChocolateShellTemplate::Build() { return BuildInSteps().Finish(); }

engine::BuildSteps ChocolateShellTemplate::BuildInSteps() {
    GameObject& shell = GameObject::Create("ChocolateShell");
    auto chocolate = ToonMaterial::Plastic("Milk chocolate", ChocolateShellTemplate::kMilkChocolate, 0.75f);
    chocolate->SetFloat("_OutlineWidth", 1.2f);
    auto cream = ToonMaterial::Plastic("Chocolate break", ChocolateShellTemplate::kCream, 0.2f);
    cream->SetFloat("_OutlineWidth", 0);
    const std::vector<std::shared_ptr<engine::Material>> materials{chocolate, cream};
    const auto& tiles = Tiles();
    std::vector<EggPart*> parts;
    parts.reserve(tiles.size());
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        parts.push_back(&AddTile(shell, i, tiles[i], materials));
        if ((i + 1) % kTilesPerStep == 0) co_await engine::BuildSteps::Pause();
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        parts[i]->connectedEggs.reserve(tiles[i].neighbours.size());
        for (int neighbour : tiles[i].neighbours) parts[i]->connectedEggs.emplace_back(parts[neighbour]);
    }
    auto& egg = shell.AddComponent<ChocolateEgg>();
    egg.hitSoundType = EggPartSound::Chocolate;
    // Tiles hanging on by two neighbours fall too: strips and rims left by the blows crumble
    // rather than waiting for the hammer to find each one.
    egg.destroyableCount = kDestroyableCount;
    egg.checkForMinimum = true;
    egg.minimumCount = MinimumCount();
    co_return shell;
}
