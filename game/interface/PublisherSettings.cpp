/*
 * Turns the publisher's JSON settings file into a PublisherSettings, falling back to defaults
 * piece by piece. Load reads the text; Parse checks its overall shape, then builds a table of
 * named readers, each bound to the result. ReadSettings walks the JSON members and lets the
 * matching reader fill its field, and a section's reader calls ReadSettings again with its own
 * table. A bad value costs only that value, while text that cannot be parsed costs the whole file.
 */
#include "game/interface/PublisherSettings.h"

#include <exception>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonReader.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "game/core/JsonFields.h"

namespace {

using Json = nlohmann::ordered_json;

// Pairs a member name with the code that reads it; read reports a bad value by throwing
// JsonFieldError.
struct Setting {
    std::string name;
    std::function<void(const Json&)> read;
};

// The reader keeps a reference to field, so the object that owns the field must outlive the
// Setting.
template <typename T>
Setting Into(std::string name, T& field) {
    return {std::move(name), [&field](const Json& value) { ReadJson(value, field); }};
}

// Reads the members of `object` by name: a bad value is reported and keeps its field, an
// unknown name is only warned about.
void ReadSettings(const Json& object, const std::string& path, const std::vector<Setting>& settings,
                  std::string_view source) {
    for (const auto& [name, value] : object.items()) {
        // The full name for messages: "bannerActive" inside "gameConfig" becomes
        // "gameConfig.bannerActive", while a top-level name stands alone.
        std::string where = path.empty() ? name : path + "." + name;
        auto setting = std::ranges::find(settings, name, &Setting::name);
        if (setting == settings.end()) {
            engine::Log::Warning(engine::Format("{0}: unknown setting \"{1}\" is ignored", source, where));
            continue;
        }
        // Caught for each member, so the ones after a bad value are still read.
        try {
            setting->read(value);
        } catch (const JsonFieldError& e) {
            engine::Log::Error(engine::Format("{0}: \"{1}\" {2}; it keeps its default", source,
                                              e.Within(where).path(), e.reason()));
        }
    }
}

// A section is itself a Setting, which is how nesting works: its reader runs ReadSettings on the
// inner object with name as the path. source is held as a view, so its text must outlive the
// reader.
Setting Section(std::string name, std::vector<Setting> settings, std::string_view source) {
    return {name, [name, settings = std::move(settings), source](const Json& value) {
                if (!value.is_object()) throw JsonFieldError("", "is not an object of settings");
                ReadSettings(value, name, settings, source);
            }};
}

Setting InitializationFrames(int& field) {
    return {"initializationFrames", [&field](const Json& value) {
                // Read into a local first, so a value out of range, such as 0, never reaches
                // field.
                int frames = 0;
                ReadJson(value, frames);
                if (frames < 1 || frames > PublisherSettings::kMaxInitializationFrames)
                    throw JsonFieldError("", engine::Format("must be from 1 to {0}", PublisherSettings::kMaxInitializationFrames));
                field = frames;
            }};
}

Setting GdprApplicable(std::optional<bool>& field) {
    return {"gdprApplicable", [&field](const Json& value) {
                bool applies = false;
                ReadJson(value, applies);
                field = applies;
            }};
}

// A MoravelGameConfig field left out of this list would be warned about as unknown and keep its
// default.
std::vector<Setting> GameConfigSettings(MoravelGameConfig& config) {
    return {
        Into("rewardNewCollection", config.rewardNewCollection),
        Into("eggFlow1", config.eggFlow1),
        Into("rewardStickers", config.rewardStickers),
        Into("endlessGame", config.endlessGame),
        Into("achieveLevelStep", config.achieveLevelStep),
        Into("interAfterChooseEgg", config.interAfterChooseEgg),
        Into("interAfterStickerPhase", config.interAfterStickerPhase),
        Into("noThanksEpic", config.noThanksEpic),
        Into("levelInterAfterChooseEgg", config.levelInterAfterChooseEgg),
        Into("levelInterAfterStickerPhase", config.levelInterAfterStickerPhase),
        Into("levelInterComplete", config.levelInterComplete),
        Into("bannerActive", config.bannerActive),
        Into("completeFullKeeper", config.completeFullKeeper),
        Into("scrollStickers", config.scrollStickers),
    };
}

} // namespace

PublisherSettings PublisherSettings::Load(const std::filesystem::path& file, bool required) {
    engine::Files::Problem problem;
    std::optional<std::string> text = engine::Files::TryReadText(file, kMaxFileBytes, problem);
    if (!text) {
        // A missing file is worth a message only if required; any other read problem is logged
        // either way.
        if (!problem.missing)
            engine::Log::Error(problem.reason + "; the publisher settings keep their defaults");
        else if (required)
            engine::Log::Error(engine::Format("The publisher settings file {0} is missing; they keep their defaults",
                                              file.string()));
        return {};
    }
    return Parse(*text, file.string());
}

PublisherSettings PublisherSettings::Parse(std::string_view text, std::string_view source) {
    Json root;
    try {
        root = engine::JsonReader::Parse(text);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("{0}: not valid JSON ({1}); the publisher settings keep their defaults",
                                          source, e.what()));
        return {};
    }
    // Text such as [1] is valid JSON but has no named members.
    if (!root.is_object()) {
        engine::Log::Error(engine::Format("{0}: not a JSON object; the publisher settings keep their defaults", source));
        return {};
    }
    // Created before the readers, which write straight into it; members absent from the file keep
    // their defaults.
    PublisherSettings settings;
    ReadSettings(root, "",
                 {
                     Section("gameConfig", GameConfigSettings(settings.gameConfig), source),
                     Section("ads",
                             {Into("interstitialAvailable", settings.interstitialAvailable),
                              Into("rewardedAvailable", settings.rewardedAvailable),
                              Into("rewardedEarned", settings.rewardedEarned)},
                             source),
                     Section("deployment", {Into("appKey", settings.appKey), Into("appSecret", settings.appSecret)}, source),
                     Section("consent", {GdprApplicable(settings.gdprApplicable)}, source),
                     InitializationFrames(settings.initializationFrames),
                 },
                 source);
    return settings;
}
