#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/VariantHost.h"

class LevelPhase;

// What every level step's dispatcher does with its variant: host the chosen set's row as its
// child (through VariantHost), initialize it, relay its completion once, and clear, hide or load
// it asynchronously. A step gives its registry's row list, its names and its own Play and End.
template <typename Variant, typename Registry>
class StepDispatcher : public engine::Behaviour, public ILevelPhase {
public:
    using Rows = std::vector<PhaseTyped<Variant>> Registry::*;

    std::shared_ptr<Registry> phaseData;
    ModelSetType defaultSetType;
    engine::Ref<Variant> activePhase;

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override { CreateActivePhase(Host().ChooseRow(RowList()), levelPhase); }
    void Clear() override { engine::Destroy(gameObject()); }

    int GetResult() const { return 100; }
    // Initialize, after waiting for the row's template to load; holds the record meanwhile.
    engine::Sequence InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
        // A copy of the row: the registry's list may change during the load.
        std::optional<PhaseTyped<Variant>> row;
        if (const PhaseTyped<Variant>* chosen = Host().ChooseRow(RowList())) row = *chosen;
        if (row) co_await row->LoadPhase();
        if (levelPhase) CreateActivePhase(row ? &*row : nullptr, *levelPhase);
    }
    void HidePhases() {
        if (!phaseData) return;
        for (const auto& row : (*phaseData).*rows) row.HidePhase();
    }

    void OnCompleteActivePhase() {
        // Unsubscribed before the raise: the level ends this step inside it, and a variant that
        // completes again, from its End or once complete, must not end the step twice.
        if (activePhase) Unsubscribe(*activePhase);
        onComplete.Raise();
    }

protected:
    // `owner` prefixes the messages ("CrashPhase"), `step` names the step ("crash"),
    // `interfaceName` the variant interface a template's root must carry ("ICrashPhase").
    StepDispatcher(ModelSetType defaultSetType, Rows rows, std::string owner, std::string step, std::string interfaceName)
        : defaultSetType(defaultSetType), rows(rows), owner(std::move(owner)), step(std::move(step)),
          interfaceName(std::move(interfaceName)) {}

    // The hosted variant's Play; without one, the step completes a frame later.
    void PlayActivePhase() {
        if (activePhase) activePhase->Play();
        else StartSequence(VariantHost<Variant>::CompleteNextFrame(onComplete));
    }

    // The subscriptions to a hosted variant; a step with more events than the completion adds
    // its own around it.
    virtual void Subscribe(Variant& variant) { variant.OnComplete().Add(this, &StepDispatcher::OnCompleteActivePhase); }
    virtual void Unsubscribe(Variant& variant) {
        variant.OnComplete().Remove(this, &StepDispatcher::OnCompleteActivePhase);
    }

    engine::Event<> onComplete;

private:
    VariantHost<Variant> Host() const { return {owner, step, interfaceName, defaultSetType}; }
    const std::vector<PhaseTyped<Variant>>* RowList() const { return phaseData ? &((*phaseData).*rows) : nullptr; }

    void CreateActivePhase(const PhaseTyped<Variant>* row, const LevelPhase& levelPhase) {
        activePhase = Host().Host(row, RowList(), transform());
        if (!activePhase) return;
        activePhase->Initialize(levelPhase);
        Subscribe(*activePhase);
    }

    Rows rows;
    std::string owner;
    std::string step;
    std::string interfaceName;
};
