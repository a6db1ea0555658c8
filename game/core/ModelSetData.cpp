/*
 * Decides the order in which sets are played and the achieve level of each list position, and
 * extends the list with copies for endless play. Remote config supplies the tag order and the
 * growth rule, and the number of saved items decides how many passes of copies are added. Achieve
 * levels belong to positions rather than to sets, so reordering or extending the list assigns them
 * again. Sets with shelf id 0 are the asset's own; copies carry ids from 1 up, which is how they
 * are told apart and removed.
 */
#include "game/core/ModelSetData.h"

#include <algorithm>
#include <climits>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/DataAssetReader.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/Moravel.h"

using Code::Utility::AddressablesUtility;

namespace {

constexpr size_t kGeneratedAchieveLevels = 300;

// Pieces of `config` between commas and blanks.
std::vector<std::string> SplitTags(const std::string& config) {
    std::vector<std::string> tags;
    std::string piece;
    // The added comma flushes the last piece, which would otherwise be lost when the config does
    // not end in a separator.
    for (char c : config + ",") {
        if (c != ',' && c != ' ') {
            piece += c;
        } else if (!piece.empty()) {
            tags.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is gathered.
            piece.clear();
        }
    }
    return tags;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// Hostile remote steps must not overflow.
int SaturatedSum(int a, int b) {
    // The sum is formed in 64 bits and then clamped, because signed int overflow would be
    // undefined.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

} // namespace

const std::vector<int>& ModelSetData::AchiveLevelList() {
    if (!achiveLevelList.empty()) return achiveLevelList;
    const MoravelGameConfig& config = Moravel::gameConfig();
    // The rule is captured once per build, so later growth continues with the same step even if
    // the remote config has changed since.
    achieveLevelRule = {config.achieveLevelStep, config.completeFullKeeper == 1, 1};
    achiveLevelList = achieveLevels;
    if (achiveLevelList.empty()) {
        engine::Log::Error("ModelSetData: achieveLevels is empty; achieve levels start at 1");
        // Growth reads back(), so the list needs at least one entry before it is extended.
        achiveLevelList.push_back(1);
    }
    GrowAchiveLevelList(achiveLevelList.size() + kGeneratedAchieveLevels);
    return achiveLevelList;
}

// Needs a non-empty list. With ten configured levels, step 4 and blocks of ten, position 10 gets
// 50 * 1 + 1 = 51, position 11 gets 55, position 19 gets 87, and position 20 starts the next block
// at 101. Without blocks, each level is the previous one plus the step.
void ModelSetData::GrowAchiveLevelList(size_t length) {
    while (achiveLevelList.size() < length) {
        size_t position = achiveLevelList.size();
        int level = achiveLevelList.back();
        if (achieveLevelRule.blocksOfTen && position % 10 == 0) {
            // Capping the block number at INT_MAX / 50 keeps the multiplication within int; the
            // sum then saturates by itself.
            level = SaturatedSum(50 * std::min(achieveLevelRule.nextBlock, INT_MAX / 50), 1);
            ++achieveLevelRule.nextBlock;
        } else {
            level = SaturatedSum(level, achieveLevelRule.step);
        }
        achiveLevelList.push_back(level);
    }
}

int ModelSetData::AchieveLevelAt(size_t position) {
    // Called for its side effect: it builds the list if it is empty, which growth depends on.
    AchiveLevelList();
    if (position >= achiveLevelList.size()) GrowAchiveLevelList(position + 1);
    return achiveLevelList[position];
}

// The next read rebuilds the list with the remote values of that time. Levels already assigned to
// sets stay until the sets are sorted or extended again.
void ModelSetData::ClearAchieveLevelList() {
    engine::Log::Info("AchiveList cleared.");
    achiveLevelList.clear();
}

void ModelSetData::SortFromConfig() { SortByTag(Moravel::gameConfig().eggFlow1); }

// Named sets come first in tag order, and the remaining sets follow in their present order. For
// sets A, B and C and a config naming B, an unknown tag and A, the result is B, A, C with the
// levels of positions 0, 1 and 2; the unknown tag uses up no position. When several sets share a
// tag, the first in the list is taken.
void ModelSetData::SortByTag(const std::string& config) {
    if (modelSetList.empty()) return;
    std::vector<std::shared_ptr<ModelSet>> result;
    std::vector<std::string> unknown;
    for (const std::string& tag : SplitTags(config)) {
        auto tagged = std::find_if(modelSetList.begin(), modelSetList.end(),
                                   [&](const auto& set) { return set->FlowTag() == tag; });
        if (tagged == modelSetList.end()) {
            unknown.push_back(tag);
            continue;
        }
        // A repeated tag would put its set in twice and push an untagged set out of the list.
        if (std::find(result.begin(), result.end(), *tagged) != result.end()) {
            engine::Log::Warning(engine::Format(
                "ModelSetData: eggFlow1 names \"{0}\" more than once; its set keeps its first place", tag));
            continue;
        }
        (*tagged)->achieveLevel = AchieveLevelAt(result.size());
        result.push_back(*tagged);
    }
    // The default flow names sets this build does not ship: worth a line, not a warning.
    if (!unknown.empty())
        engine::Log::Info("ModelSetData: no set carries the eggFlow1 tags " + Joined(unknown) + "; skipped");
    for (const auto& set : modelSetList) {
        if (std::find(result.begin(), result.end(), set) != result.end()) continue;
        set->achieveLevel = AchieveLevelAt(result.size());
        result.push_back(set);
    }
    modelSetList = std::move(result);
    SortByAchiveLevel();
}

// The stable sort keeps sets with equal levels in the order they already had.
void ModelSetData::SortByAchiveLevel() {
    std::stable_sort(modelSetList.begin(), modelSetList.end(),
                     [](const auto& a, const auto& b) { return a->achieveLevel < b->achieveLevel; });
}

void ModelSetData::KeepOnlyOwnSets() {
    std::erase_if(modelSetList, [](const auto& set) { return set->shelfId != 0; });
}

void ModelSetData::UpdateForRandomFlow() {
    if (!GameStash::useRemote) return;
    int items = static_cast<int>(PlayerData::Instance()->items.Value().size());
    // With 50 items per keeper, 120 saved items give 2 passes, whose copies carry shelf ids 1 and
    // 2. A threshold of zero or less gives no pass and avoids dividing by zero.
    int passes = modelsToOpenKeeper > 0 ? items / modelsToOpenKeeper : 0;
    // Checked before the list is touched, since the modulo below would divide by zero without any
    // combination.
    if (passes > 0 && shelfCombinations.empty()) {
        engine::Log::Error(engine::Format("ModelSetData: {0} saved items call for {1} passes of the endless extension, "
                                          "but there is no shelf combination; the set list stays as it is",
                                          items, passes));
        return;
    }
    // Copies of an earlier run go first, so running this again does not pile them up and the
    // ranges below index only the asset's own sets.
    KeepOnlyOwnSets();
    // Copies gather here and are appended after the last pass; appending them at once would let a
    // later range pick up copies of copies.
    std::vector<std::shared_ptr<ModelSet>> extra;
    for (int pass = 0; pass < passes; ++pass) {
        const ShelfCombination& combination = shelfCombinations[pass % shelfCombinations.size()];
        for (const ShelfDiaposonSet& range : combination.diaposons) {
            // endId is exclusive: a range from 0 to 5 copies positions 0 to 4.
            auto copies = GetSets(range.startId, range.endId - range.startId, pass + 1);
            extra.insert(extra.end(), copies.begin(), copies.end());
        }
    }
    modelSetList.insert(modelSetList.end(), extra.begin(), extra.end());
    for (size_t i = 0; i < modelSetList.size(); ++i) modelSetList[i]->achieveLevel = AchieveLevelAt(i);
}

// Out-of-range requests shrink instead of failing: 5 sets from position 8 of a list of 10 give
// positions 8 and 9. A negative start becomes 0, and a negative count gives nothing.
std::vector<std::shared_ptr<ModelSet>> ModelSetData::GetSets(int from, int count, int shelfId) const {
    size_t first = static_cast<size_t>(std::max(from, 0));
    size_t end = std::min(modelSetList.size(), first + static_cast<size_t>(std::max(count, 0)));
    std::vector<std::shared_ptr<ModelSet>> copies;
    for (size_t i = first; i < end; ++i) copies.push_back(modelSetList[i]->Clone(shelfId));
    engine::Log::Info(engine::Format("ModelSetData: {0} sets copied for shelf {1}", copies.size(), shelfId));
    return copies;
}

bool ModelSetData::IsAllModelsAreGetted() const {
    return std::all_of(modelSetList.begin(), modelSetList.end(), [](const auto& set) { return set->IsAllModelsAreGetted(); });
}

void ModelSetData::ClearSavedData() {
    PlayerData* player = PlayerData::Instance();
    player->savedStickers.EditValue().clear();
    player->items.EditValue().clear();
    player->items.Save();
    player->savedStickers.Save();
    player->level.SetValue(1);
    player->level.Save();
    ShelvesContainer::Instance()->ClearStickersOnShelves();
}

void ModelSetData::CompleteShelves(int shelvesCount) {
    // A count equal to the list size is refused too, because the set at position shelvesCount
    // supplies the new level.
    if (shelvesCount < 0 || static_cast<size_t>(shelvesCount) >= modelSetList.size()) {
        engine::Log::Error(engine::Format("ModelSetData: CompleteShelves({0}) names no set (the list holds {1}); "
                                          "nothing changes",
                                          shelvesCount, modelSetList.size()));
        return;
    }
    std::vector<PlayerData::NewItem> items;
    for (int i = 0; i < shelvesCount; ++i) {
        const ModelSet& set = *modelSetList[i];
        for (const auto& model : set.modelInfos)
            items.emplace_back(AddressablesUtility::GetName(model->prefab), true, set.setType, set.shelfId);
    }
    // True only if a set exists at shelvesCount + 1, which guards the index used below.
    bool toFollowingKeeper = Moravel::gameConfig().completeFullKeeper != 0 &&
                             static_cast<size_t>(shelvesCount) + 1 < modelSetList.size();
    // For shelvesCount 9 with the set at position 10 unlocking at 51, the player lands on level
    // 46; otherwise the level is that of the first set left uncompleted.
    int level = toFollowingKeeper ? modelSetList[shelvesCount + 1]->achieveLevel - 5
                                  : modelSetList[shelvesCount]->achieveLevel;
    // The counters are read back within these bounds.
    level = std::clamp(level, 1, PlayerData::kMaxLevel);

    PlayerData* player = PlayerData::Instance();
    // Replaces the saved items entirely, so toys collected in later sets are forgotten.
    player->items.EditValue() = std::move(items);
    player->items.Save();
    player->level.SetValue(level);
    player->globalLevel.SetValue(level);
    // Runs after the items are written, because the extension counts the saved items to decide its
    // passes.
    KeepOnlyOwnSets();
    if (Moravel::gameConfig().endlessGame == 1) UpdateForRandomFlow();
}

std::shared_ptr<ModelSet> ModelSetData::GetModelSetOfType(ModelSetType setType) const {
    auto found = std::find_if(modelSetList.begin(), modelSetList.end(),
                              [&](const auto& set) { return set->setType == setType; });
    if (found != modelSetList.end()) return *found;
    engine::Log::Error("ModelSetData: no set is of type " + ModelSetTypeName(setType));
    return nullptr;
}

void ModelSetData::GetFlowTags() const {
    if (modelSetList.empty()) return;
    std::string tags, lines;
    for (const auto& set : modelSetList) {
        tags += set->FlowTag() + ", ";
        lines += set->FullTag() + " - " + set->FlowTag() + "\n";
    }
    engine::Log::Info(tags);
    engine::Log::Info(lines);
}

void ModelSetData::GetLocalizationKeys() const {
    std::string lines;
    for (const auto& set : modelSetList) lines += set->LocalizationKey() + " - " + ModelSetTypeName(set->setType) + "\n";
    engine::Log::Info(lines);
}

void ModelSetData::GetAllModels() { PlayerData::Instance()->items.Save(); }

void ModelSetData::DuplicateElements() {
    // The count is taken before the loop so the appended clones are not cloned in turn.
    size_t count = modelSetList.size();
    for (size_t i = 0; i < count; ++i) modelSetList.push_back(modelSetList[i]->UniqueClone());
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelSetData& data) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "achieveLevels", data.achieveLevels);
    reader.Member(json, "shelfKeeperViews", data.shelfKeeperViews);
    reader.Member(json, "shelfCombinations", data.shelfCombinations);
    reader.Member(json, "modelsToOpenKeeper", data.modelsToOpenKeeper);
    reader.Member(json, "modelSetList", data.modelSetList);
    return true;
}
