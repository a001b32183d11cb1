#pragma once

#include <array>

#include "platform/ads/ad_network.h"
#include "platform/base/singleton.h"
#include "platform/scene/node.h"

/// The places that offer a reward for an ad.
enum class eAD_TYPE {
    none,
    town_farm,
    town_ssah,
    town_martialTest,
    town_wakeUp,
    town_fishing,
    town_theater,
    town_lottery,
    town_parkingRestartPopup,
    town_parkingRestartMain,
    town_parkingDrive,
    shop_mana1,
    shop_manaRandom,
    disconnectedx3,
    canPower1,
    canPower2,
    autotouch,
    goldbuff
};
inline constexpr int AD_TYPE_COUNT = static_cast<int>(eAD_TYPE::goldbuff) + 1;

/// Plays the rewarded ads and grants their rewards. It outlives every scene, and is there before any layout is built.
///
/// It pays the shop's mana and the auto-touch and gold-buff times itself, and starts the waits of a player without ads.
/// For anything else, the feature that owns the placement registers one handler, once per scene.
class AdmobAds : public Component, public Singleton<AdmobAds> {
public:
    explicit AdmobAds(AdNetwork& network) : network(network) {}

    /// For a reward that is due whatever is on screen by then.
    void OnReward(eAD_TYPE type, const Owner& owner, Action handler);
    /// For a reward that restarts or closes a screen. It lapses once that screen's node is hidden, even if the node is
    /// shown again before the ad ends.
    void OnRetryReward(eAD_TYPE type, Component& screen, Action handler);

    /// Rewards at once a player without ads. Does nothing when no ad is ready.
    void ShowAd(eAD_TYPE type);
    /// An ad covers the game, and all input is the ad's.
    bool IsShowing() const { return showing; }

    void OnFirstFrame() override;

private:
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdHiddenEvent();

    void Reward();
    static void GrantOwnReward(eAD_TYPE type);
    static void OnRewardedMana(bool isRandom);

    AdNetwork& network;
    std::array<Action, AD_TYPE_COUNT> handlers;
    eAD_TYPE _adType = eAD_TYPE::none;
    /// Taken when the ad is asked for, so that a scene loaded meanwhile does not get another's reward.
    Action pendingHandler;
    int retryAttempt = 0;
    bool showing = false;
};

/// The mana that a draw from 0 to 99 pays.
constexpr int RandomAdMana(int draw) {
    return draw >= 97 ? 5 : draw >= 90 ? 4 : 3;
}
