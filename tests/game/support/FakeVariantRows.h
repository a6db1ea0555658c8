#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"
#include "tests/game/support/FakeAssets.h"

namespace gametest {

// What the tests of a step dispatcher share: rows of fake variant templates (Variant carries a
// `label` and implements Interface) and the dispatcher driven as the level launch drives it.
template <typename Dispatcher, typename Interface, typename Variant>
class FakeVariantRows {
protected:
    explicit FakeVariantRows(engine::testing::World& world) : fakes(world) {}

    // A preloaded row whose template builds `build`; one of another mode is left to load (or fail) later.
    PhaseTyped<Interface> Row(ModelSetType type, const std::string& name, std::function<engine::GameObject&()> build,
                              FakeAssets::Mode mode = FakeAssets::Mode::Finishes) {
        fakes.Add(name, mode, FakeAssets::Kind::Template);
        PhaseTyped<Interface> row(type, fakes.TemplateReference(name));
        if (mode != FakeAssets::Mode::Finishes) return row;
        Code::Utility::AddressablesUtility::PreloadAssetAsync(fakes.TemplateReference(name));
        fakes.Step();
        row.PhaseObject()->build = std::move(build);
        return row;
    }
    // A fake variant labelled `label`, its template root at (1, 2, 3).
    PhaseTyped<Interface> FakeRow(ModelSetType type, const std::string& label) {
        return Row(type, label + " " + std::to_string(++rowCount), [label]() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create(label);
            root.transform().SetLocalPosition({1, 2, 3});
            root.template AddComponent<Variant>().label = label;
            return root;
        });
    }
    // A template whose root carries no variant.
    PhaseTyped<Interface> BareRow(ModelSetType type, const std::string& name) {
        return Row(type, name, [name]() -> engine::GameObject& { return engine::GameObject::Create(name); });
    }

    static void ChooseSet(ModelSetType type) {
        GameStash::set = std::make_shared<ModelSet>();
        GameStash::set->setType = type;
    }

    // A dispatcher at (10, 0, 0) reading `phaseData`.
    template <typename Data>
    static Dispatcher& CreateDispatcher(const std::string& name, const Data& phaseData) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition({10, 0, 0});
        Dispatcher& dispatcher = object.template AddComponent<Dispatcher>();
        dispatcher.phaseData = phaseData;
        return dispatcher;
    }
    // As the level launch drives it: Initialize, a subscription that counts the completion and
    // ends the step at once, Play.
    static Dispatcher& Launch(Dispatcher& dispatcher, const LevelPhase& record, int& completions) {
        dispatcher.Initialize(record);
        dispatcher.OnComplete().Add([&completions, &dispatcher] {
            ++completions;
            dispatcher.End();
        });
        dispatcher.Play();
        return dispatcher;
    }

    static Variant* Hosted(const Dispatcher& dispatcher) { return dynamic_cast<Variant*>(dispatcher.activePhase.get()); }
    static std::string HostedLabel(const Dispatcher& dispatcher) {
        const Variant* variant = Hosted(dispatcher);
        return variant ? variant->label : "(none)";
    }

    FakeAssets fakes;

private:
    int rowCount = 0;
};

} // namespace gametest
