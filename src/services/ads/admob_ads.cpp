/*
 * Loads rewarded ads one after another and turns a watched one into the reward of the placement
 * that asked for it. OnFirstFrame starts the network, whose events then drive the loading, the
 * retries and the rewards. ShowAd notes the placement and its handler, and Reward takes both away
 * again, so that one request is paid once at most. A player without ads goes from ShowAd straight
 * to Reward, with no ad in between.
 */
#include "services/ads/admob_ads.h"

#include <optional>

#include "core/data_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/settings.h"
#include "platform/lang/languages.h"
#include "services/ads/cooltime_object.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"

namespace {

constexpr int WAIT_SECONDS = 600;
constexpr int GOLD_BUFF_SECONDS_PER_AD = 600;
constexpr int MAX_RETRY_DOUBLINGS = 6;

// `wait` names the cooltime that Reward starts for a player without ads; when it is empty, Reward
// starts none.
struct PlacementInfo {
    const char* name;
    std::optional<eNO_ADS_COOLTIME> wait;
};

// Indexed by `eAD_TYPE`, so the order must match the enum's. A forgotten entry would shift those
// after it and leave the last name null.
constexpr std::array<PlacementInfo, AD_TYPE_COUNT> PLACEMENTS{{
    {"none"},
    {"town_farm"},
    {"town_ssah"},
    {"town_martialTest"},
    {"town_wakeUp"},
    {"town_fishing"},
    {"town_theater", eNO_ADS_COOLTIME::town_movie},
    {"town_lottery", eNO_ADS_COOLTIME::town_lottery},
    {"town_parkingRestartPopup"},
    {"town_parkingRestartMain"},
    {"town_parkingDrive"},
    {"shop_mana1", eNO_ADS_COOLTIME::shop_mana1},
    {"shop_manaRandom"},
    {"disconnectedx3"},
    {"canPower1", eNO_ADS_COOLTIME::can_power_1},
    {"canPower2", eNO_ADS_COOLTIME::can_power_2},
    {"autotouch"},
    {"goldbuff"},
}};

const std::string& RewardAdUnitId() {
    return Settings::Text("rewardAdUnitId");
}

// Runs an action each time its node is hidden, so that a screen need not report this itself.
class HideWatcher : public Component {
public:
    explicit HideWatcher(Action onHide) : onHide(std::move(onHide)) {}

    void OnHide() override { onHide(); }

private:
    Action onHide;
};

}  // namespace

void AdmobAds::OnFirstFrame() {
    // Added before Initialize, so that the event is caught even if it is raised during that call.
    network.initialized.Add(*this, [this] { InitializeRewardedAds(); });
    network.Initialize(Settings::Text("adSdkKey"));
}

void AdmobAds::InitializeRewardedAds() {
    network.loaded.Add(*this, [this] { retryAttempt = 0; });
    network.loadFailed.Add(*this, [this] { OnRewardedAdLoadFailedEvent(); });
    network.hidden.Add(*this, [this] { OnRewardedAdHiddenEvent(); });
    // An ad that could not be displayed ends like a hidden one: the game gets its input back and
    // the next ad is loaded.
    network.displayFailed.Add(*this, [this] { OnRewardedAdHiddenEvent(); });
    network.rewardReceived.Add(*this, [this] { Reward(); });
    LoadRewardedAd();
}

void AdmobAds::LoadRewardedAd() {
    network.Load(RewardAdUnitId());
}

void AdmobAds::OnRewardedAdLoadFailedEvent() {
    // The first failure waits 2 seconds, the next 4, then 8, and from the sixth on it stays at 64.
    // A successful load starts the count over.
    retryAttempt = std::min(retryAttempt + 1, MAX_RETRY_DOUBLINGS);
    After((1 << retryAttempt) * 1s, [this] { LoadRewardedAd(); });
}

void AdmobAds::OnRewardedAdHiddenEvent() {
    // The placement and its handler stay as they are, so a reward event that arrives after this
    // one still finds them.
    showing = false;
    LoadRewardedAd();
}

void AdmobAds::OnReward(eAD_TYPE type, const Owner& owner, Action handler) {
    // There is one handler for each placement, and a later registration replaces the earlier one.
    handlers[static_cast<int>(type)] = owner.Guard(std::move(handler));
}

void AdmobAds::OnRetryReward(eAD_TYPE type, Component& screen, Action handler) {
    OnReward(type, screen, [&screen, handler = std::move(handler)] {
        if (screen.GetNode().IsShown()) handler();
    });
    // The type is compared because hiding this screen must not drop a handler that is pending for
    // another placement.
    screen.GetNode().Add<HideWatcher>([this, type] {
        if (_adType == type) pendingHandler = nullptr;
    });
}

void AdmobAds::ShowAd(eAD_TYPE type) {
    // Both are set before the shortcut for a player without ads, since Reward reads them.
    _adType = type;
    pendingHandler = handlers[static_cast<int>(type)];
    if (DataMgr::Instance().main.dataItem.noads) return Reward();
    if (!network.IsReady(RewardAdUnitId())) return;
    // Set before Show, so that an ad that fails or ends within the call can still clear it.
    showing = true;
    network.Show(RewardAdUnitId());
}

void AdmobAds::Reward() {
    // Both are cleared even if the reward is then dropped for lack of game data. A repeated reward
    // event finds `none` and no handler, and grants nothing.
    const eAD_TYPE type = std::exchange(_adType, eAD_TYPE::none);
    const Action handler = std::exchange(pendingHandler, nullptr);
    // An ad may end during the loading scene, which has no state to reward.
    if (!DataMgr::Exists()) return;

    DataMain& main = DataMgr::Instance().main;
    const PlacementInfo& placement = PLACEMENTS[static_cast<int>(type)];
    if (!main.dataItem.noads) {
        Analytics::LogEvent(std::string("Ad_reward_") + placement.name);
    } else if (placement.wait) {
        // The wait comes first: a reward may save, and a second press must find the button covered.
        main.dataItem.noadsCooltimes[static_cast<int>(*placement.wait)] = WAIT_SECONDS;
        CooltimeObject::RefreshAll();
    }
    GrantOwnReward(type);
    if (handler) handler();
    // A watched ad is paid for: its reward is flushed before the player sees it.
    DataMgr::Instance().Save();
}

void AdmobAds::GrantOwnReward(eAD_TYPE type) {
    DataMain& main = DataMgr::Instance().main;
    if (type == eAD_TYPE::shop_mana1 || type == eAD_TYPE::shop_manaRandom) {
        OnRewardedMana(type == eAD_TYPE::shop_manaRandom);
    } else if (type == eAD_TYPE::autotouch) {
        // Set to the full time whatever was left, whereas the gold buff below adds to it.
        main.adAutoTouchTime = DataMain::MAX_AUTO_TOUCH_TIME;
    } else if (type == eAD_TYPE::goldbuff) {
        ++main.goldBuffAdCnt;
        // With 200 seconds left, an ad makes it 800, unless the maximum is lower.
        main.goldBuffTime = std::min(main.goldBuffTime + GOLD_BUFF_SECONDS_PER_AD, DataMain::MAX_GOLD_BUFF_TIME);
    }
}

void AdmobAds::OnRewardedMana(bool isRandom) {
    auto& data = DataMgr::Instance();
    // Draws from 0 to 89 pay 3, those from 90 to 96 pay 4, and 97 to 99 pay 5.
    const int amount = isRandom ? RandomAdMana(Random::Range(0, 100)) : 1;
    // This wait starts after a watched ad as well, unlike those in Reward, which are only for a
    // player without ads.
    if (isRandom) data.main.dataItem.adRandomManaCooltime = WAIT_SECONDS;
    Popup::Instance().ShowDefaultPopup(theme::MANA, Replace(Tr("Obtain{}Mana"), "{}", std::to_string(amount)));
    data.AddMana(amount);
}
