#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/storage/AppendFile.h"

#include "game/interface/MoravelConfig.h"
#include "game/interface/MoravelGameConfig.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/SourceType.h"

namespace MoravelInternal {

// The publisher package on the desktop. Its answers come from PublisherSettings; analytics go
// to "analytics.jsonl" in the persistent data folder (one JSON object a line: event, args,
// time) and to the log; ads are logged, and close at the start of the next frame with the
// configured result; localized texts come from "localization/en.json" in the read-only data.
class QvManager {
public:
    struct RuntimeInfoData {
        std::string deviceModel;
        std::string version;
    };

    static QvManager& Instance();

    // Before Init: what the package will answer with.
    void Configure(PublisherSettings settings);
    const PublisherSettings& settings() const { return settings_; }

    void Init(const MoravelConfig& config);
    // True from the frame `initializationFrames` after Init on.
    bool IsInitialized() const;
    const MoravelGameConfig& GameConfig() const { return settings_.gameConfig; }

    void ShowBanner();
    bool IsRewardedAvailable(const std::string& place) const;
    bool ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown);
    void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    void TrackRewardedOffer(const std::string& place, const std::string& extra);
    void TrackLevelStarted(const std::string& tag, int level);
    void TrackLevelStarted(int level);
    void TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra1);
    void TrackLevelFailed(int level, int score);
    void TrackChunkStarted(const std::string& name, int sequenceNumber);
    void TrackChunkCompleted();
    void TrackItem(const std::string& item, int ownedItems, SourceType sourceId, const std::optional<std::string>& customData);
    void TrackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                       const std::optional<std::string>& customData);
    void TrackAplicationLoaded();

    void ShowRateAppPopup();
    void RevokeGdprConsent();
    // No value unless the settings give one: a desktop does not know.
    std::optional<bool> IsGdprApplicable() const { return settings_.gdprApplicable; }

    bool HasLocalizedMessage(const std::string& key) const;
    // The key itself, with a warning, when the table has no text for it.
    std::string GetLocalizedString(const std::string& key) const;

    RuntimeInfoData RuntimeInfo;

private:
    QvManager();
    void Track(std::string_view event, nlohmann::ordered_json arguments);
    void CloseLater(std::function<void()> close);
    void LoadLocalization();

    PublisherSettings settings_;
    MoravelConfig config_;
    bool initCalled_ = false;
    long long readyFrame_ = 0;
    std::optional<std::pair<std::string, int>> openChunk_;
    std::unordered_map<std::string, std::string> localizedTexts_;
    // Made again when the data folder changes.
    std::optional<engine::AppendFile> analyticsFile_;
};

} // namespace MoravelInternal
