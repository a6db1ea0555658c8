#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/MoravelGameConfig.h"

// What the desktop publisher package answers with, from an optional JSON file:
//   {"gameConfig": {"completeFullKeeper": 1, ...},      remote configuration over the defaults
//    "ads": {"interstitialAvailable": true,             whether an interstitial shows
//            "rewardedAvailable": true,                 isRewardedAvailable
//            "rewardedEarned": true},                   the result a rewarded ad closes with
//    "deployment": {"appKey": "", "appSecret": ""},     never logged
//    "consent": {"gdprApplicable": true},               isGdprApplicable; no answer when absent
//    "initializationFrames": 1}                         frames until isInitialized
// Every member is optional. A file that is not such an object is reported (where it broke, never
// what it holds) and gives all the defaults; a null or a value of the wrong type is reported by
// its key and keeps its default; an unknown key is warned about.
struct PublisherSettings {
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;
    static constexpr int kMaxInitializationFrames = 600;

    MoravelGameConfig gameConfig;
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    bool rewardedEarned = true;
    std::string appKey;
    std::string appSecret;
    // Whether privacy consent applies to the player; a desktop has no answer.
    std::optional<bool> gdprApplicable;
    int initializationFrames = 1;

    // A missing file gives the defaults quietly, unless it is `required` (named on the command
    // line), which makes it an error.
    static PublisherSettings Load(const std::filesystem::path& file, bool required);
    // `source` names the text in messages.
    static PublisherSettings Parse(std::string_view text, std::string_view source);
};
