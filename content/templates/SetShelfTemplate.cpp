/*
 * Builds a set's shelf from its `SetArt`: the board, a name label, hidden decorations and a row of
 * toys, all wired into a `Shelf` component. `Build` fills in the set's type, name and closed
 * colour first, because the label and the toys read them. The board's top is y = 0, where toys and
 * decorations stand, and the front faces negative z. The burst for a full shelf is one template
 * that the shelves share.
 */
#include "content/templates/SetShelfTemplate.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "content/look/ParticleLook.h"
#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/CrashEffects.h"
#include "content/scene/StartupContent.h"
#include "content/templates/Figure.h"
#include "content/templates/LocalizedTextMesh.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/ShelfItemBuilder.h"
#include "content/templates/toys/ToySparkle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfEnvironment.h"
#include "game/collection/ShelfEnvironmentItemScale.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/localization/LocalizationText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kBoardThickness = 0.1f;
constexpr Color kOpenName = ToonMaterial::kInk;
constexpr Color kClosedName{0.62f, 0.58f, 0.74f, 1};
constexpr Color kGold{1.0f, 0.80f, 0.34f, 1};
// Decorations pop in one after another, left to right.
constexpr float kDecorationStagger = 0.18f;

// An amount of 0 keeps the colour and 1 gives white; with 0.3, a channel of 0.5 becomes 0.65.
Color Pale(Color color, float amount) { return Color::Lerp(color, Color::white(), amount); }

std::string Lower(std::string text) {
    // The parameter is an unsigned char because `tolower` is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The toys the collection data marks epic in this set, by asset name.
std::vector<std::string> EpicToyNames(ModelSetType type) {
    std::vector<std::string> names;
    auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
    // Blocks until the collection is loaded. If there is none, the list stays empty and the toys
    // are simply built as not epic.
    auto collection = assets.LoadAsync<ModelSetData>(StartupContent::kModelSetData).WaitForCompletion();
    if (!collection) return names;
    // Null sets and null toy entries are skipped. The names gathered come from the prefabs'
    // addresses and are later compared with `ToyArt::name`, so the two have to match exactly.
    for (const auto& set : collection->modelSetList)
        if (set && set->setType == type)
            for (const auto& info : set->modelInfos)
                if (info && info->isEpic) names.push_back(Code::Utility::AddressablesUtility::GetName(info->prefab));
    return names;
}

void AddBoard(Figure& figure, const SetArt& set) {
    // Lowering the board by half its thickness puts its top at y = 0.
    figure.Part("Board", PrimitiveMesh::RoundedBox({SetShelfTemplate::kWidth, kBoardThickness, SetShelfTemplate::kDepth}, 0.04f),
                ToonMaterial::Plastic("Board", Pale(set.shell, 0.3f), 0.3f), {0, -kBoardThickness / 2, 0});
    // The trim is centred on the front edge and slightly wider than the board, so it wraps the
    // corner instead of ending flush with the sides.
    figure.Part("Trim", PrimitiveMesh::RoundedBox({SetShelfTemplate::kWidth + 0.02f, 0.05f, 0.05f}, 0.02f),
                ToonMaterial::Foil("Trim", set.foil), {0, -0.02f, -SetShelfTemplate::kDepth / 2});
}

// The plate on the board's front: the set's name while open, the localized "unknown" while
// closed, which a world label can only show through a text mesh.
void AddLabel(Figure& figure, Shelf& shelf, const SetArt& set) {
    // Negative z is the viewer's side. The plate's face lies 0.045 in front of the board's edge
    // and the text 0.05, which leaves the letters just clear of the plate.
    const float front = -SetShelfTemplate::kDepth / 2;
    figure.Part("Name plate", PrimitiveMesh::RoundedBox({0.9f, 0.17f, 0.05f}, 0.05f),
                ToonMaterial::Plastic("Name plate", Pale(set.foil, 0.55f), 0.4f), {0, -0.06f, front - 0.02f});
    GameObject& name = SceneObjects::Child(figure.root().transform(), "Name", {0, -0.06f, front - 0.05f});
    auto& text = name.AddComponent<engine::TextMesh>();
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetCharacterSize(0.017f);
    text.SetAnchor(engine::TextAnchor::MiddleCenter);
    // Colour and name are read from the shelf, so `Build` has to set both before it calls this.
    text.SetColor(shelf.closeColor);
    text.SetText(shelf.setName);
    shelf.nameTMP = &text;

    GameObject& unknown = SceneObjects::Child(name.transform(), "Unknown");
    auto& label = unknown.AddComponent<engine::Text>();
    label.SetRaycastTarget(false);
    auto& localization = unknown.AddComponent<Localization::LocalizationText>();
    localization.SetKey(Shelf::kUnknownKey);
    auto& mirror = unknown.AddComponent<LocalizedTextMesh>();
    mirror.localization = &localization;
    mirror.source = &label;
    mirror.target = &text;
    // This component also switches the mirror: while it is enabled the label's text overwrites the
    // mesh, and once it is disabled a text set through `nameTMP` stays.
    shelf.localizationText = &localization;
}

// A string of pennants along the back, in the set's three colours.
void Bunting(Figure& figure, GameObject& at, const SetArt& set) {
    // The cylinder stands upright by default, so a quarter turn about z lays it along the shelf.
    figure.Part("String", PrimitiveMesh::Cylinder(0.012f, 2.2f, 0.005f), ToonMaterial::Detail("String", Pale(set.cap, 0.2f)),
                {0, 0, 0}, {0, 0, 90}, Vector3::one(), &at);
    const Color colours[] = {set.shell, set.foil, set.cap};
    auto flag = PrimitiveMesh::Squash(*PrimitiveMesh::RoundedCone(0.08f, 0.15f, 0.02f), {1, 1, 0.25f});
    for (int i = 0; i < 9; ++i) {
        const float x = -1.0f + i * 0.25f;
        // A parabola for the hang: 0 at x = -1 and x = 1, and -0.05 in the middle. The pennant at
        // i = 4 has x = 0 and so sits at -0.06, those at the ends at -0.01.
        const float sag = -0.05f * (1 - (x * x));
        figure.Part("Pennant", flag, ToonMaterial::Plastic("Pennant", colours[i % 3], 0.4f), {x, sag - 0.01f, 0}, {180, 0, 0},
                    Vector3::one(), &at);
    }
}

// A little golden cup with a star on top.
void Trophy(Figure& figure, GameObject& at, const SetArt& set) {
    // The parts stack upward from y = 0: the base to 0.06, the stem to 0.14, the cup from 0.13 to
    // 0.27. The cup overlaps the stem by 0.01 so no gap shows, and the star's lower edge meets the
    // rim at 0.27.
    auto gold = ToonMaterial::Foil("Trophy", kGold);
    figure.Part("Base", PrimitiveMesh::RoundedBox({0.16f, 0.06f, 0.12f}, 0.02f), ToonMaterial::Plastic("Trophy base", set.cap, 0.4f),
                {0, 0.03f, 0}, {}, Vector3::one(), &at);
    figure.Part("Stem", PrimitiveMesh::Cylinder(0.025f, 0.08f, 0.01f), gold, {0, 0.1f, 0}, {}, Vector3::one(), &at);
    figure.Part("Cup", PrimitiveMesh::Lathe({{0, 0}, {0.04f, 0.01f}, {0.08f, 0.06f}, {0.095f, 0.14f}, {0, 0.13f}}, "Trophy cup"), gold,
                {0, 0.13f, 0}, {}, Vector3::one(), &at);
    for (float side : {-1.0f, 1.0f})
        figure.Part("Handle", PrimitiveMesh::Torus(0.035f, 0.01f), gold, {side * 0.095f, 0.21f, 0}, {90, 0, 0}, Vector3::one(), &at);
    figure.Part("Star", PrimitiveMesh::Squash(*PrimitiveMesh::Sphere(0.04f), {1, 1, 0.5f}), ToonMaterial::Glow("Trophy star", set.foil),
                {0, 0.31f, 0}, {}, Vector3::one(), &at);
}

// One prop a set, in the set's spirit.
void ThemeProp(Figure& figure, GameObject& at, const SetArt& set) {
    // The set's name is compared exactly, case included, and a name not listed here ends up with
    // the balloons. Each prop is built upward from the origin of `at`, which lies on the board.
    const std::string& type = set.setType;
    if (type == "Christmas") {
        auto green = ToonMaterial::Plastic("Tree", Color(0.42f, 0.80f, 0.52f, 1), 0.3f);
        // Each tier is 0.03 narrower and 0.09 higher than the one below: radii 0.13, 0.10 and 0.07
        // at heights 0.04, 0.13 and 0.22.
        for (int i = 0; i < 3; ++i)
            figure.Part("Tree", PrimitiveMesh::RoundedCone(0.13f - i * 0.03f, 0.16f, 0.02f), green, {0, 0.04f + i * 0.09f, 0}, {},
                        Vector3::one(), &at);
        figure.Part("Tree star", PrimitiveMesh::Sphere(0.035f), ToonMaterial::Glow("Tree star", kGold), {0, 0.36f, 0}, {},
                    Vector3::one(), &at);
    } else if (type == "Halloween") {
        figure.Part("Pumpkin", PrimitiveMesh::RibbedSphere(0.12f, 8, 0.12f), ToonMaterial::Plastic("Pumpkin", set.shell, 0.4f),
                    {0, 0.1f, 0}, {}, {1, 0.8f, 1}, &at);
        figure.Part("Stalk", PrimitiveMesh::Cylinder(0.02f, 0.07f, 0.01f), ToonMaterial::Plastic("Stalk", set.foil, 0.3f),
                    {0, 0.21f, 0}, {}, Vector3::one(), &at);
    } else if (type == "Mages") {
        figure.Part("Stand", PrimitiveMesh::Cylinder(0.07f, 0.06f, 0.02f), ToonMaterial::Plastic("Orb stand", set.cap, 0.4f),
                    {0, 0.03f, 0}, {}, Vector3::one(), &at);
        figure.Part("Orb", PrimitiveMesh::Sphere(0.1f), ToonMaterial::Glow("Orb", Pale(set.shell, 0.3f)), {0, 0.15f, 0}, {},
                    Vector3::one(), &at);
    } else if (type == "Blocks") {
        const Color colours[] = {set.cap, set.foil, set.shell};
        for (int i = 0; i < 3; ++i)
            figure.Part("Block", PrimitiveMesh::RoundedBox(Vector3::one() * (0.13f - i * 0.02f), 0.025f),
                        ToonMaterial::Plastic("Block", colours[i], 0.4f), {0.01f * i, 0.065f + i * 0.12f, 0}, {0, i * 20.0f, 0},
                        Vector3::one(), &at);
    } else if (type == "Hipsters") {
        figure.Part("Pot", PrimitiveMesh::Cylinder(0.07f, 0.11f, 0.02f), ToonMaterial::Plastic("Pot", set.cap, 0.4f),
                    {0, 0.055f, 0}, {}, Vector3::one(), &at);
        auto leaf = ToonMaterial::Plastic("Leaf", Color(0.48f, 0.82f, 0.55f, 1), 0.3f);
        // Three copies of one leaf leave the pot from the same point, 120 degrees apart and tilted
        // by 25.
        for (int i = 0; i < 3; ++i)
            figure.Part("Leaf", PrimitiveMesh::Teardrop(0.04f, 0.16f, 0.01f), leaf, {0, 0.15f, 0}, {0, i * 120.0f, 25},
                        Vector3::one(), &at);
    } else {
        // Balloons on sticks, for any other set.
        const Color colours[] = {set.shell, set.cap};
        for (int i = 0; i < 2; ++i) {
            // Gives x = -0.05 and 0.05. The second balloon floats 0.03 higher, yet its lower end,
            // at about 0.214, still covers the stick's top at 0.22.
            const float x = (i - 0.5f) * 0.1f;
            figure.Part("Stick", PrimitiveMesh::Cylinder(0.008f, 0.22f, 0.004f), ToonMaterial::Detail("Stick", Color::white()),
                        {x, 0.11f, 0}, {}, Vector3::one(), &at);
            figure.Part("Balloon", PrimitiveMesh::Sphere(0.075f), ToonMaterial::Plastic("Balloon", colours[i], 0.6f),
                        {x, 0.27f + i * 0.03f, 0}, {}, {1, 1.15f, 1}, &at);
        }
    }
}

// Creates an empty holder at the given place. The caller hangs the visible parts on it, so the
// whole decoration scales as one.
ShelfEnvironmentItemScale& Decoration(GameObject& environment, const char* name, Vector3 position, float delay) {
    GameObject& object = SceneObjects::Child(environment.transform(), name, position);
    auto& item = object.AddComponent<ShelfEnvironmentItemScale>();
    item.delayToShowUp = delay;
    item.useSpawnFx = true;
    item.spawnFx = ToySparkle::Template();
    return item;
}

// Its items wait, hidden, for a complete set; being inactive, they are listed here, as the
// environment's own look-up finds active ones only.
void AddEnvironment(Figure& figure, const SetArt& set) {
    GameObject& environment = SceneObjects::Child(figure.root().transform(), "Environment");
    const float back = SetShelfTemplate::kDepth / 2 - 0.1f;
    // The delays of 0, 0.18 and 0.36 follow the positions from left to right; moving a decoration
    // means giving it a delay that fits its new place.
    auto& trophy = Decoration(environment, "Trophy", {-1.02f, 0, back}, 0);
    Trophy(figure, trophy.gameObject(), set);
    auto& bunting = Decoration(environment, "Bunting", {0, 0.97f, back + 0.05f}, kDecorationStagger);
    Bunting(figure, bunting.gameObject(), set);
    auto& prop = Decoration(environment, "Theme prop", {1.02f, 0, back}, 2 * kDecorationStagger);
    ThemeProp(figure, prop.gameObject(), set);
    auto& decorations = environment.AddComponent<ShelfEnvironment>();
    // Hiding comes last, when the parts have been attached and each item is in the list.
    for (ShelfEnvironmentItemScale* item : {&trophy, &bunting, &prop}) {
        decorations.shelfEnvironmentItems.emplace_back(item);
        item->gameObject().SetActive(false);
    }
}

// The toys evenly along the board, all at one scale, the tallest kToyHeight tall.
void AddItems(GameObject& shelf, const SetArt& set, ModelSetType type) {
    // Two passes are needed, because the common scale is known only after every toy has been built
    // and measured.
    std::vector<GameObject*> toys;
    float tallest = 0;
    for (const ToyArt& toy : set.toys) {
        GameObject& built = toy.build();
        tallest = std::max(tallest, ShelfItemBuilder::DrawnBounds(built).size().y);
        toys.push_back(&built);
    }
    // Guards both divisions below: an empty set would give a zero count, and toys that draw
    // nothing a zero height.
    if (toys.empty() || tallest <= 0) return;
    // One factor for the whole set keeps the toys' relative sizes: if the tallest measures 2 and
    // another 1, the second ends up at half of `kToyHeight`.
    const float scale = SetShelfTemplate::kToyHeight / tallest;
    const float spacing = (SetShelfTemplate::kWidth - 0.3f) / static_cast<float>(toys.size());
    const std::vector<std::string> epic = EpicToyNames(type);
    for (size_t i = 0; i < toys.size(); ++i) {
        const std::string& name = set.toys[i].name;
        // Centres the row on x = 0: three toys stand at -1, 0 and 1 times the spacing, four at
        // -1.5, -0.5, 0.5 and 1.5. The count becomes a float before 1 is subtracted, so the left
        // half comes out negative instead of wrapping as an unsigned value would.
        const float x = (static_cast<float>(i) - (static_cast<float>(toys.size()) - 1) / 2) * spacing;
        const bool isEpic = std::find(epic.begin(), epic.end(), name) != epic.end();
        // The index serves both lists, since the first loop adds exactly one built toy for each
        // entry of `set.toys`.
        ShelfItemBuilder::Build(*toys[i], name, isEpic, shelf.transform(), {x, 0, -0.02f}, scale);
    }
}

GameObject& BuildFullOpenFx() {
    GameObject& root = GameObject::Create("ShelfFullOpenFx");
    CrashEffects::Confetti(root, {0, 0.1f, -0.15f}, 0.9f);
    // Static, so the star's look is made once and used again by later bursts.
    static const auto star = ParticleLook::Shape("Shelf star", [](Vector2 p) { return sdf::Star(p, {0, -0.05f}, 0.9f, 0.45f); }, 0.06f);
    ParticleLook::AddConeBurst(root, "Stars", {0, 0.2f, -0.2f}, star, 18, 1.6f,
                               {.lifetime = {0.9f, 1.4f}, .speed = {1.4f, 2.6f}, .size = {0.14f, 0.24f}, .rotation = {-30, 30},
                                .color = {Color(1.0f, 0.90f, 0.40f, 1), Color(1.0f, 0.70f, 0.86f, 1)},
                                .gravity = 0.25f, .coneAngle = 50, .coneRadius = 0.8f, .endSize = 0.4f})
        .transform()
        .SetLocalEulerAngles({-90, 0, 0});
    // Set on the confetti and the stars alike, inactive systems included, so the effect starts by
    // itself when it appears.
    for (engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>(true)) system->main().playOnAwake = true;
    return root;
}

} // namespace

// The template keeps the builder function, not a finished object, so asking for it here creates
// nothing in the scene.
const std::shared_ptr<engine::ObjectTemplate>& SetShelfTemplate::FullOpenFx() {
    static const auto fx = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"ShelfFullOpenFx", BuildFullOpenFx});
    return fx;
}

GameObject& SetShelfTemplate::Build(const SetArt& set) {
    Figure figure("Shelf_" + set.setType);
    GameObject& root = figure.root();
    auto& shelf = root.AddComponent<Shelf>();
    const std::optional<ModelSetType> type = ModelSetTypeFromName(set.setType);
    // An unmatched name is logged but does not stop the build: the shelf is still made, with the
    // type `Unknown`.
    if (!type) engine::Log::Error("[SetShelfTemplate] no set type " + set.setType);
    shelf.setType = type.value_or(Unknown);
    // The label shows the type's name in lower case, so "Christmas" reads "christmas"; `setType`
    // in the art keeps its case for `ThemeProp`.
    shelf.setName = Lower(set.setType);
    shelf.openColor = kOpenName;
    shelf.closeColor = kClosedName;
    AddBoard(figure, set);
    AddLabel(figure, shelf, set);
    shelf.shelfObject = &SceneObjects::Child(root.transform(), "ShelfObject").transform();
    shelf.fullOpenFx = FullOpenFx();
    AddEnvironment(figure, set);
    // Passes on the type stored above, by which the epic toys are looked up.
    AddItems(root, set, shelf.setType);
    return root;
}
