#pragma once

#include <functional>
#include <string>

// The publisher package's language setting; the game only ever passes English.
enum class MoravelLanguage { English = 10 };

// What the publisher package is started with.
struct MoravelConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    std::function<void()> remoteConfigUpdated;
    std::function<void()> showNoAdsOffer;
    std::function<void(const std::string&)> notificationTokenReceived;
    MoravelLanguage overrideSystemLanguage = MoravelLanguage::English;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
};
