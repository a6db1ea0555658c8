#include "content/phases/StickerPhaseTemplate.h"

#include <cmath>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/look/StickerMaterials.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/CrashEffects.h"
#include "content/phases/DecalPicture.h"
#include "content/scene/GameLayers.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/StickerTemplate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "game/phases/sticker/MeshDecal.h"
#include "game/phases/sticker/Sticker.h"
#include "game/phases/sticker/StickerPhase.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Vector3 kViewOffset{0, 0.85f, -3.6f};
constexpr Vector3 kViewTargetOffset{0, 0.22f, 0};
constexpr float kViewFieldOfView = 40;
constexpr Vector3 kEmblemHalfSize{0.15f, 0.15f, 0.12f};
constexpr size_t kMaxEmblemBytes = 4u << 20;

engine::Camera& AddView(engine::Transform& phase) {
    const Vector3 toy = StickerPhaseTemplate::kModelSpot;
    GameObject& object = SceneObjects::Child(phase, "PhaseView", toy + kViewOffset);
    object.transform().LookAt(phase.TransformPoint(toy + kViewTargetOffset));
    auto& camera = object.AddComponent<engine::Camera>();
    // Only its pose and lens are read.
    camera.SetEnabled(false);
    camera.SetFieldOfView(kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}

// A squat drum with a cream rim and a soft foot; a finger off the toy over it lands on the stand,
// so the tray picture comes back.
GameObject& AddStand(engine::Transform& phase) {
    Figure stand("Stand");
    stand.root().transform().SetParent(&phase, false);
    const Vector3 centre = StickerPhaseTemplate::kDrumCentre;
    constexpr float radius = StickerPhaseTemplate::kDrumRadius;
    constexpr float height = StickerPhaseTemplate::kDrumHeight;
    stand.Part("Stand foot", PrimitiveMesh::Cylinder(radius + 0.08f, 0.08f, 0.035f),
               ToonMaterial::Plastic("Stand foot", Color(0.78f, 0.72f, 0.98f, 1), 0.3f), centre - Vector3(0, height / 2, 0));
    GameObject& drum = stand.Part("Stand drum", PrimitiveMesh::Cylinder(radius, height, 0.05f),
                                  ToonMaterial::Plastic("Stand drum", Color(0.72f, 0.90f, 0.98f, 1), 0.4f), centre);
    drum.AddComponent<engine::BoxCollider>().SetSize({2 * radius, height, 2 * radius});
    stand.Part("Stand rim", PrimitiveMesh::Torus(radius, 0.03f),
               ToonMaterial::Plastic("Stand rim", Color(1.0f, 0.97f, 0.92f, 1), 0.5f), centre + Vector3(0, height / 2, 0));
    auto dot = PrimitiveMesh::Sphere(0.028f);
    auto dotLook = ToonMaterial::Plastic("Stand dot", Color(1.0f, 0.80f, 0.88f, 1), 0.5f);
    constexpr int dots = 14;
    for (int i = 0; i < dots; ++i) {
        const float turn = 2 * engine::Mathf::PI * (static_cast<float>(i) + 0.5f) / dots;
        stand.Part("Stand dot", dot, dotLook,
                   centre + Vector3((radius + 0.06f) * std::cos(turn), -height / 2 + 0.02f, (radius + 0.06f) * std::sin(turn)));
    }
    return drum;
}

std::shared_ptr<engine::Texture2D> DecodeEmblem(const std::filesystem::path& path) {
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadBinary(path, kMaxEmblemBytes, engine::Files::LogMissing::Yes);
    if (!bytes) return nullptr;
    engine::ImageData image = engine::DecodeImage(*bytes, StickerPhaseTemplate::kEmblemImage);
    if (!image.ok()) {
        engine::Log::Error("[StickerPhaseTemplate] " + image.error);
        return nullptr;
    }
    return engine::Texture2D::FromImage(std::move(image), path.stem().string());
}

// Decoded once per file and shared: the phase is built again every level, the picture never
// changes and nothing draws on it. Never destroyed: a decode started ahead may still be at it
// when the process ends.
struct EmblemDecodes {
    using Decode = std::shared_future<std::shared_ptr<engine::Texture2D>>;
    std::mutex mutex;
    std::map<std::filesystem::path, Decode> byPath;
};

EmblemDecodes& Decodes() {
    static auto* decodes = new EmblemDecodes;
    return *decodes;
}

std::filesystem::path EmblemPath() { return engine::DataPaths::readOnlyDataPath() / StickerPhaseTemplate::kEmblemImage; }

EmblemDecodes::Decode StartDecode(const std::filesystem::path& path, std::launch launch) {
    EmblemDecodes& decodes = Decodes();
    std::lock_guard lock(decodes.mutex);
    auto found = decodes.byPath.find(path);
    if (found == decodes.byPath.end()) found = decodes.byPath.emplace(path, std::async(launch, DecodeEmblem, path).share()).first;
    return found->second;
}

std::shared_ptr<engine::Texture2D> EmblemTexture() {
    const auto path = EmblemPath();
    std::shared_ptr<engine::Texture2D> texture = StartDecode(path, std::launch::deferred).get();
    if (!texture) {
        // Tried again, and told again, by the next build.
        std::lock_guard lock(Decodes().mutex);
        Decodes().byPath.erase(path);
    }
    return texture;
}

// A star sticker cut onto the drum's curved front, facing the viewer. Cut here, so that the
// phase's first frame has only the mesh to upload.
void AddEmblem(GameObject& drum) {
    const Vector3 front = Vector3(0, 0, -StickerPhaseTemplate::kDrumRadius);
    GameObject& emblem = SceneObjects::Child(drum.transform(), "Emblem", front);
    emblem.transform().SetLocalScale(kEmblemHalfSize);
    auto& decal = emblem.AddComponent<MeshDecal>();
    decal.SetMaterial(StickerMaterials::Baked());
    decal.Recalculate();
    auto& picture = emblem.AddComponent<DecalPicture>();
    picture.picture = EmblemTexture;
    picture.textureName = Sticker::kBaseMap;
}

// A puff of little stars thrown back toward the viewer where a sticker lands.
engine::ParticleSystem& AddStuckSparkle(GameObject& effects) {
    static const auto star = ParticleLook::Shape(
        "Sticker sparkle", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f);
    engine::ParticleSystem& sparkle = ParticleLook::AddConeBurst(
        effects, "StickedFx", StickerPhaseTemplate::kModelSpot, star, 10, 0.1f,
        {.lifetime = {0.3f, 0.5f}, .speed = {0.5f, 0.9f}, .size = {0.04f, 0.07f}, .rotation = {0, 360},
         .color = {Color(1.0f, 0.90f, 0.42f, 1), Color(1.0f, 0.66f, 0.82f, 1)}, .coneAngle = 70, .coneRadius = 0.03f,
         .endSize = 0.3f});
    sparkle.transform().SetLocalEulerAngles({0, 180, 0});
    return sparkle;
}

// What the finger's ray meets round the toy: an unseen wall well behind it, so a sticker dragged
// off the toy hides and its tray picture comes back.
void AddBackdrop(engine::Transform& phase) {
    GameObject& wall = SceneObjects::Child(phase, "Backdrop", StickerPhaseTemplate::kModelSpot + Vector3(0, 0, 2.5f));
    wall.AddComponent<engine::BoxCollider>().SetSize({20, 20, 0.02f});
}

} // namespace

void StickerPhaseTemplate::PrepareEmblem() { StartDecode(EmblemPath(), std::launch::async); }

GameObject& StickerPhaseTemplate::Build() {
    GameObject& root = GameObject::Create("StickerPhase");
    auto& phase = root.AddComponent<StickerPhase>();
    phase.phaseView = &AddView(root.transform());
    phase.stickerPrefab = engine::ObjectTemplate{"Sticker", StickerTemplate::Build};
    phase.layerMask = 1u << GameLayers::kChoose;
    phase.stickersToOpenButton = 1;
    phase.tutorialRepeatDelay = 3;
    AddEmblem(AddStand(root.transform()));
    AddBackdrop(root.transform());

    GameObject& effects = SceneObjects::Child(root.transform(), "Effects");
    phase.stickedFx = &AddStuckSparkle(effects);
    for (float side : {-1.0f, 1.0f})
        phase.completeFxes.emplace_back(&CrashEffects::Confetti(effects, kModelSpot + Vector3(side * 0.7f, 0.1f, -0.3f), 0.2f));
    return root;
}
