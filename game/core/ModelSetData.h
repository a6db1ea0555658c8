#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/collection/ShelfCombination.h"
#include "game/core/IDatabaseStorable.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/core/ShelfKeeperView.h"

class DataAssetReader;

// The collection: the sets with their toys, the shelf keepers, and the order and achieve levels
// the sets are played in. The order and the endless extension are worked out at run time and
// last for the process; nothing of them is saved.
class ModelSetData : public IDatabaseStorable {
public:
    // The achieve level of each list position: the configured ones, then 300 more by the
    // remote step (by blocks of ten from 50·b + 1 when the remote completeFullKeeper is 1).
    // Built on the first read with the remote values of that moment; a position past its end
    // grows it by the same rule.
    const std::vector<int>& AchiveLevelList();

    // Orders the sets by the remote flow tags (eggFlow1).
    void SortFromConfig();
    void SortByAchiveLevel();
    // The endless extension: from the asset's own sets, one more pass of copies per
    // modelsToOpenKeeper saved items, taken from the shelf combinations in turn.
    void UpdateForRandomFlow();
    bool IsAllModelsAreGetted() const;
    // Starts the collection over: no saved items or stickers, level 1; the global level stays.
    void ClearSavedData();
    // Debug: marks every toy of the sets before position `shelvesCount` collected.
    void CompleteShelves(int shelvesCount);
    // The first set of the type; null, with an error, when there is none.
    std::shared_ptr<ModelSet> GetModelSetOfType(ModelSetType setType) const;

    // Debug logs and edits.
    void GetFlowTags() const;
    void GetLocalizationKeys() const;
    void GetAllModels();
    void DuplicateElements();
    void ClearAchieveLevelList();

    std::vector<int> achieveLevels;
    std::vector<ShelfKeeperView> shelfKeeperViews;
    std::vector<ShelfCombination> shelfCombinations;
    int modelsToOpenKeeper = 50;
    std::vector<std::shared_ptr<ModelSet>> modelSetList;

private:
    // How the list grows, fixed with the remote values of the moment it was built.
    struct AchieveLevelRule {
        int step = 4;
        bool blocksOfTen = false;
        int nextBlock = 1;
    };

    void SortByTag(const std::string& config);
    std::vector<std::shared_ptr<ModelSet>> GetSets(int from, int count, int shelfId) const;
    // Leaves out the copies the endless extension made.
    void KeepOnlyOwnSets();
    int AchieveLevelAt(size_t position);
    void GrowAchiveLevelList(size_t length);

    std::vector<int> achiveLevelList;
    AchieveLevelRule achieveLevelRule;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, ModelSetData& data);
