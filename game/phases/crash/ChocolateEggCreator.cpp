/*
 * Picks the shell row for a set type and builds a shell from it. ChosenType supplies the type,
 * ChooseEggSet finds its row or falls back to Monsters, and Create instantiates the row's
 * template. Create takes a reference, so the caller has to test the chosen row for null first.
 */
#include "game/phases/crash/ChocolateEggCreator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/core/GameStash.h"

namespace {

const ChocolateEggSet* FirstUsable(const std::vector<ChocolateEggSet>& rows, ModelSetType wanted) {
    // The first row of the wanted type decides: when its template is unusable, later rows of that
    // type are not tried. The result points into `rows`, so it is valid only while that vector
    // lives and is not resized.
    for (const ChocolateEggSet& row : rows)
        if (row.setType == wanted) return row.chocolateEggPrefab && *row.chocolateEggPrefab ? &row : nullptr;
    return nullptr;
}

} // namespace

ChocolateEggCreator::ChocolateEggCreator(std::string owner, std::string withoutEgg)
    : owner(std::move(owner)), withoutEgg(std::move(withoutEgg)) {}

ModelSetType ChocolateEggCreator::ChosenType() { return GameStash::set ? GameStash::set->setType : Monsters; }

const ChocolateEggSet* ChocolateEggCreator::ChooseEggSet(const std::vector<ChocolateEggSet>& rows,
                                                         ModelSetType type) const {
    if (const ChocolateEggSet* row = FirstUsable(rows, type)) return row;
    // Asset data that misses a set: the Monsters shell keeps the level playable.
    const ChocolateEggSet* fallback = type == Monsters ? nullptr : FirstUsable(rows, Monsters);
    // No fallback also covers a request for Monsters itself, whose search has just failed and is
    // not repeated.
    if (fallback)
        engine::Log::Error(owner + engine::Format(": no shell row for set type {0}; the Monsters row serves instead",
                                                  ModelSetTypeName(type)));
    else
        engine::Log::Error(owner + engine::Format(": no usable shell row for set type {0} nor Monsters; {1}",
                                                  ModelSetTypeName(type), withoutEgg));
    return fallback;
}

engine::GameObject& ChocolateEggCreator::Create(const ChocolateEggSet& row, engine::Transform& place) {
    engine::GameObject& egg = engine::Instantiate(*row.chocolateEggPrefab, place.position(), place.rotation(), &place);
    // This is the local scale, so the shell still takes on any scale of the place above it.
    egg.transform().SetLocalScale(engine::Vector3::one());
    return egg;
}
