#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/log/Log.h"
#include "engine/sequence/Sequence.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/DataAssetReader.h"
#include "game/core/ModelSetType.h"

// One themed-variant row: the template of the variant that serves a set type. T, the variant's
// interface, only tells the kinds of row apart.
template <typename T>
class PhaseTyped {
public:
    PhaseTyped() = default;
    PhaseTyped(ModelSetType setType, engine::AssetReferenceT<engine::ObjectTemplate> foilPhaseReference)
        : setType(setType), foilPhaseReference(std::move(foilPhaseReference)) {}

    ModelSetType SetType() const { return setType; }
    const engine::AssetReferenceT<engine::ObjectTemplate>& FoilPhaseReference() const { return foilPhaseReference; }
    // Ends at once when the template is loaded; otherwise preloads it and ends once its load has.
    engine::Sequence LoadPhase() const { return LoadTemplate(foilPhaseReference); }
    // The preloaded template; one not preloaded is loaded on the spot.
    std::shared_ptr<engine::ObjectTemplate> PhaseObject() const {
        return Code::Utility::AddressablesUtility::GetPreloadedAsset(foilPhaseReference);
    }
    // A template is a builder, not an object: hiding it makes every instance made from it later
    // start hidden, as a hidden template object would.
    void HidePhase() const {
        std::shared_ptr<engine::ObjectTemplate> phase = PhaseObject();
        if (!phase) return;
        phase->build = [build = phase->build]() -> engine::GameObject& {
            engine::GameObject& root = build();
            root.SetActive(false);
            return root;
        };
    }

    // The first row of `type`; with two rows of one type the earlier one serves.
    static const PhaseTyped* FirstOfType(const std::vector<PhaseTyped>& rows, ModelSetType type) {
        for (const PhaseTyped& row : rows)
            if (row.setType == type) return &row;
        return nullptr;
    }
    // What a registry's LoadPhase runs. A type without a row is a fault of the registry's data:
    // logged, naming the registry and the type, with nothing to load.
    static engine::Sequence LoadFirstOfType(const std::vector<PhaseTyped>& rows, ModelSetType type,
                                            std::string_view registry) {
        if (const PhaseTyped* row = FirstOfType(rows, type)) return row->LoadPhase();
        engine::Log::Error(std::string(registry) + " has no row for set type " + ModelSetTypeName(type) +
                           "; nothing to load");
        return NothingToLoad();
    }

private:
    // The reference travels by value: the sequence may outlive the row it came from.
    static engine::Sequence LoadTemplate(engine::AssetReferenceT<engine::ObjectTemplate> reference) {
        if (Code::Utility::AddressablesUtility::IsLoaded(reference)) co_return;
        co_await Code::Utility::AddressablesUtility::PreloadAssetAsync(reference);
    }
    static engine::Sequence NothingToLoad() { co_return; }

    ModelSetType setType = Monsters;
    engine::AssetReferenceT<engine::ObjectTemplate> foilPhaseReference;
};

template <typename T>
bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, PhaseTyped<T>& row) {
    if (!reader.ExpectObject(json)) return false;
    ModelSetType setType = Monsters;
    engine::AssetReferenceT<engine::ObjectTemplate> reference;
    reader.Member(json, "setType", setType);
    reader.Member(json, "foilPhaseReference", reference);
    row = PhaseTyped<T>(setType, std::move(reference));
    return true;
}
