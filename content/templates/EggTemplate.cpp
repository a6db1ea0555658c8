#include "content/templates/EggTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "content/look/FoilLook.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "content/scene/GameLayers.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/TitleLetters.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ModelSetType.h"
#include "game/phases/choice/Egg.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where the cap starts and the band sits, as a fraction of the egg's height.
constexpr float kCapFrom = 0.64f;
constexpr float kBandFrom = 0.6f;
constexpr float kBandTo = 0.68f;
constexpr float kBandThickness = 0.022f;
// Prints round the egg and up it, so the pattern's cells come out about square.
constexpr float kPrintsAround = 2;
constexpr float kPrintsUp = 1.2f;
// The letters stand a little out of the shell, the word wrapped round most of the front.
constexpr float kTitleLift = 0.012f;
constexpr float kTitleMaxHeight = 0.26f;
constexpr float kTitleDegrees = 130;
constexpr float kDrag = 0.5f;
constexpr float kAngularDrag = 2;

struct Detail {
    int rings;
    int segments;
    int bandSteps;
};
constexpr Detail kDetailed{48, 64, 8};
constexpr Detail kLight{9, 16, 0};

// The egg's profile point at profile angle t (0 at the bottom, pi at the top).
Vector2 EggPoint(float t) {
    float radius = 0.5f * EggTemplate::kWidth * std::sin(t) * (1.0f + 0.12f * std::cos(t));
    return {radius, 0.5f * EggTemplate::kHeight * (1.0f - std::cos(t))};
}

// The profile angle at which the egg reaches `fraction` of its height.
float AngleAtHeight(float fraction) { return std::acos(1.0f - 2.0f * fraction); }

FoilLook::Pattern PatternOf(const std::string& setType) {
    static const std::map<std::string, FoilLook::Pattern> patterns{
        {"Heroes", FoilLook::Pattern::Stars},     {"Mages", FoilLook::Pattern::Dots},
        {"Christmas", FoilLook::Pattern::Stripes}, {"Halloween", FoilLook::Pattern::Zigzag},
        {"Blocks", FoilLook::Pattern::Checks},    {"Hipsters", FoilLook::Pattern::Hearts},
    };
    auto found = patterns.find(setType);
    return found == patterns.end() ? FoilLook::Pattern::Dots : found->second;
}

Color Pale(Color color, float towardWhite) {
    return Color(color.r + (1 - color.r) * towardWhite, color.g + (1 - color.g) * towardWhite,
                 color.b + (1 - color.b) * towardWhite, 1);
}

// The egg's outline, `rings` even steps bottom to top with a ring on each edge of the band.
std::vector<Vector2> EggOutline(int rings) {
    std::vector<float> angles{AngleAtHeight(kBandFrom), AngleAtHeight(kCapFrom), AngleAtHeight(kBandTo)};
    for (int i = 0; i <= rings; ++i) angles.push_back(engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(rings));
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> outline;
    for (float t : angles) outline.push_back(EggPoint(t));
    return outline;
}

// The shell cut across at `cuts` (fractions of the height, rising): sub-mesh k lies between cut
// k - 1 and cut k. The printed part, sub-mesh 0, has its UVs tiled for the print.
std::shared_ptr<engine::Mesh> ShellMesh(const Detail& detail, const std::vector<float>& cuts) {
    auto mesh = LatheMesh::Build(EggOutline(detail.rings), detail.segments, "Egg shell");
    std::vector<std::vector<int>> parts(cuts.size() + 1);
    const std::vector<int> all = mesh->triangles(0);
    const auto& vertices = mesh->vertices();
    for (size_t i = 0; i < all.size(); i += 3) {
        float y = (vertices[all[i]].y + vertices[all[i + 1]].y + vertices[all[i + 2]].y) / 3 / EggTemplate::kHeight;
        size_t part = 0;
        while (part < cuts.size() && y >= cuts[part]) ++part;
        parts[part].insert(parts[part].end(), {all[i], all[i + 1], all[i + 2]});
    }
    mesh->SetSubMeshCount(static_cast<int>(parts.size()));
    for (size_t k = 0; k < parts.size(); ++k) mesh->SetTriangles(parts[k], static_cast<int>(k));
    std::vector<Vector2> uvs;
    mesh->GetUVs(0, uvs);
    for (Vector2& uv : uvs) uv = Vector2(uv.x * kPrintsAround, uv.y * kPrintsUp);
    mesh->SetUVs(0, uvs);
    return mesh;
}

// A ring that hugs the egg between two heights, standing a little proud of the shell.
std::shared_ptr<engine::Mesh> BandMesh(const Detail& detail) {
    float from = AngleAtHeight(kBandFrom), to = AngleAtHeight(kBandTo);
    std::vector<Vector2> profile{EggPoint(from)};
    for (int k = 0; k <= detail.bandSteps; ++k) {
        float t = from + (to - from) * static_cast<float>(k) / static_cast<float>(detail.bandSteps);
        profile.push_back(EggPoint(t) + Vector2(kBandThickness, 0));
    }
    profile.push_back(EggPoint(to));
    return LatheMesh::Build(profile, detail.segments, "Egg band");
}

// What every egg of a set shares, built once: the print and both models' meshes.
struct SetEggLook {
    std::shared_ptr<engine::Texture2D> print;
    std::shared_ptr<engine::Mesh> detailedShell, detailedBand, lightShell;
};

// Locked, and never destroyed: looks are made ahead on a thread of their own, which may still
// be at it when the process ends. Map nodes stay put, so a look handed out stays valid.
struct Looks {
    std::mutex mutex;
    std::map<std::string, SetEggLook> bySet;
};

Looks& TheLooks() {
    static auto* looks = new Looks;
    return *looks;
}

SetEggLook MakeLook(const SetArt& set) {
    SetEggLook look;
    look.print = FoilLook::PatternTexture("Egg print " + set.setType, PatternOf(set.setType), set.shell, Pale(set.shell, 0.55f));
    look.detailedShell = ShellMesh(kDetailed, {kCapFrom});
    look.detailedBand = BandMesh(kDetailed);
    // The light model paints its band on the shell rather than standing it proud.
    look.lightShell = ShellMesh(kLight, {kBandFrom, kBandTo});
    return look;
}

const SetEggLook& LookOf(const SetArt& set) {
    Looks& looks = TheLooks();
    {
        std::lock_guard lock(looks.mutex);
        auto found = looks.bySet.find(set.setType);
        if (found != looks.bySet.end()) return found->second;
    }
    SetEggLook look = MakeLook(set);
    std::lock_guard lock(looks.mutex);
    return looks.bySet.try_emplace(set.setType, std::move(look)).first->second;
}

struct Paints {
    std::shared_ptr<engine::Material> print, cap, foil, letters;
};

Paints PaintsOf(const SetArt& set, const SetEggLook& look) {
    Paints paints;
    paints.print = ToonMaterial::Plastic("Egg print", Color::white(), 0.6f);
    paints.print->SetTexture("_MainTex", look.print);
    paints.cap = ToonMaterial::Plastic("Egg cap", set.cap, 0.6f);
    paints.foil = ToonMaterial::Foil("Egg foil", set.foil);
    paints.letters = ToonMaterial::Plastic("Egg letters", Pale(set.foil, 0.25f), 0.75f);
    // Small letters keep their shape under a finer line.
    paints.letters->SetFloat("_OutlineWidth", 1.3f);
    return paints;
}

// The detailed model: the printed shell and its cap, the foil band standing proud round it.
GameObject& DetailedModel(Figure& figure, GameObject& body, const SetEggLook& look, const Paints& paints) {
    GameObject& model = SceneObjects::Child(body.transform(), "OriginalModel");
    GameObject& shell = figure.Part("Shell", look.detailedShell, paints.print, {}, {}, Vector3::one(), &model);
    shell.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({paints.print, paints.cap});
    figure.Part("Foil band", look.detailedBand, paints.foil, {}, {}, Vector3::one(), &model);
    return model;
}

// The light model: one shell, its band painted on between the print and the cap.
GameObject& LightModel(Figure& figure, GameObject& body, const SetEggLook& look, const Paints& paints) {
    GameObject& model = SceneObjects::Child(body.transform(), "OptimizedModel");
    GameObject& shell = figure.Part("Shell", look.lightShell, paints.print, {}, {}, Vector3::one(), &model);
    shell.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({paints.print, paints.foil, paints.cap});
    return model;
}

void AddPhysics(GameObject& root) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(EggTemplate::kMass);
    body.SetDrag(kDrag);
    body.SetAngularDrag(kAngularDrag);
    // Centred on the egg, so the body's centre of mass is its middle, not the point it rests on.
    auto& shape = root.AddComponent<engine::CapsuleCollider>();
    shape.SetDirection(1);
    shape.SetRadius(EggTemplate::kWidth / 2);
    shape.SetHeight(EggTemplate::kHeight);
    shape.SetCenter({0, EggTemplate::kHeight / 2, 0});
}

float RadiusAtHeight(float y) { return EggPoint(AngleAtHeight(y / EggTemplate::kHeight)).x; }

float TitleRadius() { return RadiusAtHeight(EggTemplate::kTitleHeight) + kTitleLift; }

} // namespace

void EggTemplate::PrepareLooks() {
    // A copy of the sets: the process may end, and the table go, before this is done.
    const std::vector<SetArt> sets = CollectionArt::Sets();
    for (const SetArt& set : sets) {
        LookOf(set);
        TitleLetters::Prepare(set.setType, TitleRadius(), kTitleMaxHeight, kTitleDegrees);
    }
}

GameObject& EggTemplate::Build(const SetArt& set) {
    const SetEggLook& look = LookOf(set);
    const Paints paints = PaintsOf(set, look);
    Figure figure("Egg_" + set.setType);
    GameObject& root = figure.root();
    root.SetLayer(GameLayers::kChoose);
    GameObject& body = SceneObjects::Child(root.transform(), "Body");
    GameObject& detailed = DetailedModel(figure, body, look, paints);
    GameObject& light = LightModel(figure, body, look, paints);
    // The heap shows the light model; the chosen egg switches to the detailed one.
    detailed.SetActive(false);
    GameObject& title = SceneObjects::Child(body.transform(), "TitleSpot", {0, kTitleHeight, 0});
    TitleLetters::Build(title.transform(), set.setType, TitleRadius(), kTitleMaxHeight, kTitleDegrees, paints.letters);
    AddPhysics(root);

    auto& egg = root.AddComponent<Egg>();
    egg.setType = ModelSetTypeFromName(set.setType).value_or(Unknown);
    egg.shelfId = 0;
    egg.body = &body.transform();
    egg.titleSpot = &title.transform();
    egg.originalModel = &detailed;
    egg.optimizedModel = &light;
    return root;
}
