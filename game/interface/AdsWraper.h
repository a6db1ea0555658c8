#pragma once

#include <functional>
#include <string>

// The rewarded calls of the publisher facade. The desktop has no ad service: it plays the
// fake ad of AdsScreen instead, as the editor would.
class AdsWraper {
public:
    static void TrackRewardedOffer(const std::string& place);
    static bool IsRewardedAvailable(const std::string& place);
    // `onCloseCallback` runs once when the ad closes: true when it was watched to its reward.
    static void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);
    static bool IsAdsProcess() { return isAdsProcess; }

    // The fake ad's availability: false while it is open.
    static inline bool isAvailableAds = true;

private:
    static inline bool isAdsProcess = false;
};
