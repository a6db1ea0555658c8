/*
 * Plays the fake rewarded ad and keeps two static flags around it. Both flip before the screen
 * shows and flip back after the caller's callback returns, so inside that callback the ad still
 * counts as open.
 */
#include "game/interface/AdsWraper.h"

#include "game/interface/AdsScreen.h"
#include "game/interface/Moravel.h"

void AdsWraper::TrackRewardedOffer(const std::string& place) { Moravel::trackRewardedOffer(place, ""); }

bool AdsWraper::IsRewardedAvailable(const std::string&) { return isAvailableAds; }

void AdsWraper::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    isAdsProcess = true;
    isAvailableAds = false;
    AdsScreen::Instance()->Show(place, [onCloseCallback = std::move(onCloseCallback)](bool watched) {
        if (onCloseCallback) onCloseCallback(watched);
        isAvailableAds = true;
        isAdsProcess = false;
    });
}
