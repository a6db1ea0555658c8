/*
 * Gives the game static calls that pass straight to one QvManager instance, so no state is kept
 * here. Arguments go through unchanged, and callbacks are moved rather than copied. The private
 * LocalizedText serves the getLocalizedString template in the header, which formats the text it
 * returns.
 */
#include "game/interface/Moravel.h"

#include "game/interface/QvManager.h"

namespace {

// Looked up on each call, so no reference to the manager is held between calls.
MoravelInternal::QvManager& Package() { return MoravelInternal::QvManager::Instance(); }

} // namespace

const MoravelGameConfig& Moravel::gameConfig() { return Package().GameConfig(); }
bool Moravel::isInitialized() { return Package().IsInitialized(); }
void Moravel::init(const MoravelConfig& withConfig) { Package().Init(withConfig); }

void Moravel::showBanner() { Package().ShowBanner(); }
bool Moravel::isRewardedAvailable(const std::string& place) { return Package().IsRewardedAvailable(place); }
// Omitting the callback hands the manager an empty std::function, and countdown, which follows it,
// is then 0.
bool Moravel::showInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown) {
    return Package().ShowInterstitial(place, std::move(onCloseCallback), countdown);
}
void Moravel::showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    Package().ShowRewarded(place, std::move(onCloseCallback));
}

void Moravel::trackRewardedOffer(const std::string& place, const std::string& extra) {
    Package().TrackRewardedOffer(place, extra);
}
void Moravel::trackLevelStarted(const std::string& tag, int level) { Package().TrackLevelStarted(tag, level); }
void Moravel::trackLevelStarted(int level) { Package().TrackLevelStarted(level); }
void Moravel::trackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra1) {
    Package().TrackLevelCompleted(tag, level, score, extra1);
}
void Moravel::trackLevelFailed(int level, int score) { Package().TrackLevelFailed(level, score); }
void Moravel::trackChunkStarted(const std::string& name, int sequenceNumber) {
    Package().TrackChunkStarted(name, sequenceNumber);
}
void Moravel::trackChunkCompleted() { Package().TrackChunkCompleted(); }
void Moravel::trackItem(const std::string& item, int ownedItems, SourceType sourceId,
                        const std::optional<std::string>& customData) {
    Package().TrackItem(item, ownedItems, sourceId, customData);
}
void Moravel::trackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                            const std::optional<std::string>& customData) {
    Package().TrackItemLoss(item, ownedItems, sourceId, customData);
}
void Moravel::trackAplicationLoaded() { Package().TrackAplicationLoaded(); }

void Moravel::showRateAppPopup() { Package().ShowRateAppPopup(); }
void Moravel::revokeGdprConsent() { Package().RevokeGdprConsent(); }
// Has three outcomes: yes, no and no answer. Testing the optional itself only asks whether there
// is an answer, so an answer of false still tests as true.
std::optional<bool> Moravel::isGdprApplicable() { return Package().IsGdprApplicable(); }

bool Moravel::hasLocalizedMessage(const std::string& key) { return Package().HasLocalizedMessage(key); }
// With arguments, getLocalizedString uses this text as the format pattern; without any, it returns
// the text as is, placeholders included.
std::string Moravel::LocalizedText(const std::string& key) { return Package().GetLocalizedString(key); }
