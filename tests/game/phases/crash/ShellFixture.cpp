#include "tests/game/phases/crash/ShellFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace crashtest {

Neighbours Chain(int count) {
    Neighbours links(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i > 0) links[static_cast<size_t>(i)].push_back(i - 1);
        if (i + 1 < count) links[static_cast<size_t>(i)].push_back(i + 1);
    }
    return links;
}

Neighbours Ring(int count) {
    Neighbours links(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) links[static_cast<size_t>(i)] = {(i + count - 1) % count, (i + 1) % count};
    return links;
}

Neighbours FullyConnected(int count) {
    Neighbours links(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (i != j) links[static_cast<size_t>(i)].push_back(j);
    return links;
}

ShellFixture::ShellFixture() {
    engine::GameObject& phaseObject = engine::GameObject::Create("crash phase");
    phase = &phaseObject.AddComponent<gametest::TestPhase>();
    holder = &engine::GameObject::Create("holder");
    holder->transform().SetParent(&phaseObject.transform(), false);
    recorder = EggPart::OnKillPart.Add([this] { RecordDeaths(); });
}

ShellFixture::~ShellFixture() { EggPart::OnKillPart.Remove(recorder); }

engine::GameObject& ShellFixture::ShellRoot(engine::Vector3 centre) {
    engine::GameObject& root = engine::GameObject::Create("shell");
    root.transform().SetParent(&holder->transform(), false);
    root.transform().SetLocalPosition(centre);
    return root;
}

void AddShellParts(engine::GameObject& root, const Neighbours& neighbours) {
    const int count = static_cast<int>(neighbours.size());
    std::vector<EggPart*> parts;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("part " + std::to_string(i));
        object.transform().SetParent(&root.transform(), false);
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        object.transform().SetLocalPosition({std::cos(angle), std::sin(angle), 0});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3::one() * 0.2f);
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        parts.push_back(&object.AddComponent<EggPart>());
    }
    for (int i = 0; i < count; ++i)
        for (int j : neighbours[static_cast<size_t>(i)]) parts[static_cast<size_t>(i)]->connectedEggs.emplace_back(parts[static_cast<size_t>(j)]);
}

int ShellFixture::LiveCount(const ChocolateEgg& shell) {
    const auto& parts = shell.EggParts();
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& part) { return !part->IsKilled(); }));
}

void ShellFixture::RecordDeaths() {
    if (!recorded) return;
    const auto& parts = recorded->EggParts();
    seenDead.resize(parts.size(), false);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] && parts[i]->IsKilled() && !seenDead[i]) {
            seenDead[i] = true;
            deaths.push_back(static_cast<int>(i));
        }
    }
}

} // namespace crashtest
