#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "engine/sequence/Sequence.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"

// What a step dispatcher does to host the themed variant T of the chosen set: pick the row,
// build its template under the dispatcher, and fall back to the default row when the data
// lets it down. Every fault is logged under the dispatcher's name.
template <typename T>
class VariantHost {
public:
    // `owner` prefixes the messages ("CrashPhase"), `step` names the step ("crash"),
    // `interfaceName` the variant interface a template's root must carry ("ICrashPhase").
    VariantHost(std::string owner, std::string step, std::string interfaceName, ModelSetType defaultSetType)
        : owner(std::move(owner)), step(std::move(step)), interfaceName(std::move(interfaceName)),
          defaultSetType(defaultSetType) {}

    // The first row of the chosen set's type, or of the default type without a chosen set. A
    // chosen type without a row is a fault of the registry's data: the default row serves.
    const PhaseTyped<T>* ChooseRow(const std::vector<PhaseTyped<T>>* rows) const {
        if (!rows) {
            engine::Log::Error(Message("no {0} phase registry; the {0} step is skipped", step));
            return nullptr;
        }
        if (!GameStash::set) return DefaultRow(*rows);
        const ModelSetType chosen = GameStash::set->setType;
        if (const PhaseTyped<T>* row = PhaseTyped<T>::FirstOfType(*rows, chosen)) return row;
        engine::Log::Error(Message("no {0} phase row for set type {1}; the {2} row serves instead", step,
                                   ModelSetTypeName(chosen), ModelSetTypeName(defaultSetType)));
        return DefaultRow(*rows);
    }

    // Builds `row`'s variant under `parent`; when it cannot, the default row's. Null, logged,
    // when neither gives a variant.
    T* Host(const PhaseTyped<T>* row, const std::vector<PhaseTyped<T>>* rows, engine::Transform& parent) const {
        if (row) {
            if (T* variant = Build(*row, parent)) return variant;
            const PhaseTyped<T>* fallback = rows ? DefaultRow(*rows) : nullptr;
            if (fallback && fallback->SetType() != row->SetType()) {
                engine::Log::Error(Message("the {0} row is unusable; the {1} row serves instead",
                                           ModelSetTypeName(row->SetType()), ModelSetTypeName(defaultSetType)));
                if (T* variant = Build(*fallback, parent)) return variant;
            }
        }
        engine::Log::Error(Message("no usable {0} phase row for set type {1} nor {2}; the {0} step is skipped", step,
                                   GameStash::set ? ModelSetTypeName(GameStash::set->setType) : "(none chosen)",
                                   ModelSetTypeName(defaultSetType)));
        return nullptr;
    }

    // Raises `onComplete` a frame later, so that the launch has subscribed and returned from
    // Play first; the level goes on as if the step had been played.
    static engine::Sequence CompleteNextFrame(engine::Event<>& onComplete) {
        co_await engine::NextFrame();
        onComplete.Raise();
    }

private:
    const PhaseTyped<T>* DefaultRow(const std::vector<PhaseTyped<T>>& rows) const {
        return PhaseTyped<T>::FirstOfType(rows, defaultSetType);
    }

    T* Build(const PhaseTyped<T>& row, engine::Transform& parent) const {
        std::shared_ptr<engine::ObjectTemplate> variant = row.PhaseObject();
        if (!variant || !*variant) {
            engine::Log::Error(Message("the template of the {0} row did not load", ModelSetTypeName(row.SetType())));
            return nullptr;
        }
        engine::GameObject& created = engine::Instantiate(*variant, &parent);
        if (T* hosted = created.GetComponent<T>()) return hosted;
        engine::Log::Error(Message("the template '{0}' carries no {1} (set type {2})", variant->name, interfaceName,
                                   ModelSetTypeName(row.SetType())));
        created.SetActive(false);
        engine::Destroy(created);
        return nullptr;
    }

    template <typename... Args>
    std::string Message(std::string_view text, const Args&... args) const {
        return owner + ": " + engine::Format(text, args...);
    }

    std::string owner;
    std::string step;
    std::string interfaceName;
    ModelSetType defaultSetType;
};
