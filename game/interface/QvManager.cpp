/*
 * Turns publisher calls into log lines, analytics records and delayed callbacks. Configure stores
 * the settings behind the ad, consent and configuration answers; Init then keeps the caller's
 * config, sets the frame from which the package counts as ready and loads the texts. The public
 * Track methods build a JSON argument object and hand it to the private Track, which adds event
 * and time, logs the record and appends it to a file. Both ad methods settle their result at the
 * call and give the callback to CloseLater, which posts it to the current scene.
 */
#include "game/interface/QvManager.h"

#include <sys/utsname.h>

#include <exception>

#include "engine/assets/JsonReader.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "game/interface/PublisherCallbacks.h"

namespace MoravelInternal {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kLocalizationFile = "localization/en.json";
// 1 MiB (1,048,576 bytes), the size limit handed to ReadText.
constexpr size_t kMaxLocalizationBytes = size_t(1) << 20;

// Joins system name and machine, such as "Linux x86_64"; if uname fails, the system name alone
// stands in.
std::string DeviceModel() {
    utsname system{};
    if (::uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.machine;
}

// An absent text becomes JSON null, so the key stays in the record and differs from an empty
// string.
Json OptionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

} // namespace

QvManager& QvManager::Instance() {
    static QvManager manager;
    return manager;
}

QvManager::QvManager() : RuntimeInfo{DeviceModel(), engine::Application::version()} {}

void QvManager::Configure(PublisherSettings settings) { settings_ = std::move(settings); }

// Called in frame 10 with initializationFrames 1, the package is ready from frame 11; with 0 it is
// ready in the same frame. A second call starts the count again, forgets an open chunk and reloads
// the texts.
void QvManager::Init(const MoravelConfig& config) {
    config_ = config;
    initCalled_ = true;
    readyFrame_ = engine::Time::frameCount() + settings_.initializationFrames;
    openChunk_.reset();
    // Loaded before remoteConfigUpdated runs below, so that callback can already look texts up. It
    // runs inside Init, where IsInitialized is still false unless initializationFrames is 0.
    LoadLocalization();
    // Tells only whether a key was given, never the key itself.
    engine::Log::Info(engine::Format("Moravel: desktop package started (app key {0})", config_.appKey.empty() ? "not set" : "set"));
    // The desktop configuration is in place at once.
    if (config_.remoteConfigUpdated) config_.remoteConfigUpdated();
}

// The flag is needed because readyFrame_ starts at 0, which the frame count would satisfy before
// Init.
bool QvManager::IsInitialized() const { return initCalled_ && engine::Time::frameCount() >= readyFrame_; }

void QvManager::ShowBanner() { engine::Log::Info("Moravel: banner shown"); }

bool QvManager::IsRewardedAvailable(const std::string& place) const { return settings_.rewardedAvailable; }

bool QvManager::ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown) {
    bool shown = settings_.interstitialAvailable;
    engine::Log::Info(engine::Format("Moravel: interstitial \"{0}\" {1}", place, shown ? "shown" : "not available"));
    // Posted even when no interstitial is available, so a caller that goes on from the callback is
    // not left waiting; the return value tells the two cases apart.
    if (onCloseCallback) CloseLater(std::move(onCloseCallback));
    return shown;
}

void QvManager::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    // Both switches have to be on: rewardedAvailable false with rewardedEarned true still gives
    // false.
    bool earned = settings_.rewardedAvailable && settings_.rewardedEarned;
    engine::Log::Info(engine::Format("Moravel: rewarded \"{0}\" {1}", place,
                                     !settings_.rewardedAvailable ? "not available"
                                     : earned                     ? "shown, reward earned"
                                                                  : "shown, closed without reward"));
    // Wraps the result into a call without arguments, the form CloseLater takes; earned is copied,
    // so a later Configure does not change it.
    if (onCloseCallback) CloseLater([callback = std::move(onCloseCallback), earned] { callback(earned); });
}

void QvManager::TrackRewardedOffer(const std::string& place, const std::string& extra) {
    Track("trackRewardedOffer", {{"place", place}, {"extra", extra}});
}

void QvManager::TrackLevelStarted(const std::string& tag, int level) {
    Track("trackLevelStarted", {{"tag", tag}, {"level", level}});
}

void QvManager::TrackLevelStarted(int level) { Track("trackLevelStarted", {{"level", level}}); }

void QvManager::TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra1) {
    Track("trackLevelCompleted", {{"tag", tag}, {"level", level}, {"score", score}, {"extra1", extra1}});
}

void QvManager::TrackLevelFailed(int level, int score) { Track("trackLevelFailed", {{"level", level}, {"score", score}}); }

void QvManager::TrackChunkStarted(const std::string& name, int sequenceNumber) {
    // Replaces a chunk that is still open; no completed event is sent for the replaced one.
    openChunk_.emplace(name, sequenceNumber);
    Track("trackChunkStarted", {{"name", name}, {"sequenceNumber", sequenceNumber}});
}

void QvManager::TrackChunkCompleted() {
    Json arguments = Json::object();
    // After TrackChunkStarted("a", 3) the arguments are name "a" and sequenceNumber 3; with no
    // chunk open the event goes out with an empty object. They are copied out before the reset
    // below.
    if (openChunk_) arguments = {{"name", openChunk_->first}, {"sequenceNumber", openChunk_->second}};
    openChunk_.reset();
    Track("trackChunkCompleted", std::move(arguments));
}

void QvManager::TrackItem(const std::string& item, int ownedItems, SourceType sourceId,
                          const std::optional<std::string>& customData) {
    Track("trackItem", {{"item", item},
                        {"ownedItems", ownedItems},
                        {"sourceId", static_cast<int>(sourceId)},
                        {"customData", OptionalText(customData)}});
}

void QvManager::TrackItemLoss(const std::string& item, int ownedItems, SourceType sourceId,
                              const std::optional<std::string>& customData) {
    Track("trackItemLoss", {{"item", item},
                            {"ownedItems", ownedItems},
                            {"sourceId", static_cast<int>(sourceId)},
                            {"customData", OptionalText(customData)}});
}

void QvManager::TrackAplicationLoaded() { Track("trackAplicationLoaded", Json::object()); }

void QvManager::ShowRateAppPopup() { engine::Log::Info("Moravel: rate-app popup shown"); }

void QvManager::RevokeGdprConsent() {
    // An unset answer counts as not applicable here.
    if (settings_.gdprApplicable.value_or(false)) engine::Log::Info("Moravel: consent revoked");
    else engine::Log::Info("Moravel: consent does not apply on the desktop; nothing to revoke");
}

// Lets a caller test for a text without the warning that GetLocalizedString logs.
bool QvManager::HasLocalizedMessage(const std::string& key) const { return localizedTexts_.contains(key); }

std::string QvManager::GetLocalizedString(const std::string& key) const {
    auto text = localizedTexts_.find(key);
    if (text != localizedTexts_.end()) return text->second;
    engine::Log::Warning(engine::Format("Moravel: no localized text for \"{0}\"", key));
    return key;
}

// Text arguments have to be valid UTF-8: dump throws on anything else, before the record is logged
// or written.
void QvManager::Track(std::string_view event, Json arguments) {
    Json line = {{"event", event}, {"args", std::move(arguments)}, {"time", engine::DateTimeText::LocalNow()}};
    // Without an indent dump writes a single line and escapes line breaks inside strings, so one
    // record stays one line of the file.
    std::string text = line.dump();
    engine::Log::Info("Analytics: " + text);
    std::filesystem::path file = engine::DataPaths::persistentDataPath() / kAnalyticsFile;
    // The file object is reused as long as the path is the same.
    if (!analyticsFile_ || analyticsFile_->path() != file) analyticsFile_.emplace("Analytics", file);
    analyticsFile_->Append(text + '\n');
}

// Without a scene the callback runs before the ad method returns, so callers have to be ready for
// it inside their own call.
void QvManager::CloseLater(std::function<void()> close) {
    if (!engine::Scene::HasCurrent()) {
        engine::Log::Warning("Moravel: no scene to close the ad in; it closes at once");
        close();
        return;
    }
    engine::Scene::Current().System<PublisherCallbacks>().Post(std::move(close));
}

void QvManager::LoadLocalization() {
    // Cleared first, so a load that fails below leaves an empty table, not the texts of an earlier
    // Init; lookups then return their keys.
    localizedTexts_.clear();
    std::filesystem::path file = engine::DataPaths::readOnlyDataPath() / kLocalizationFile;
    std::optional<std::string> text = engine::Files::ReadText(file, kMaxLocalizationBytes, engine::Files::LogMissing::Yes);
    if (!text) return;
    Json table;
    try {
        table = engine::JsonReader::Parse(*text);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("{0}: not valid JSON ({1}); no localized texts", file.string(), e.what()));
        return;
    }
    if (!table.is_object()) {
        engine::Log::Error(engine::Format("{0}: not an object of texts; no localized texts", file.string()));
        return;
    }
    // A bad entry costs only itself; the remaining texts still load.
    for (const auto& [key, value] : table.items()) {
        if (value.is_string()) localizedTexts_.emplace(key, value.get<std::string>());
        else engine::Log::Warning(engine::Format("{0}: the text of \"{1}\" is not a string; it is left out", file.string(), key));
    }
}

} // namespace MoravelInternal
