/*
 * Runs the town's night and the change of day. SetSleep stamps the start and launches a countdown
 * that checks once a second; the timer, the ad and the mana button all end in WakeUp, which lets
 * only the first through to StartNextDay. The isSleep flag in the town's data ties them together:
 * clearing it ends both the night and the countdown.
 */
#include "town/scene_town_sleep.h"

#include <cmath>

#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "services/analytics/analytics_integration.h"
#include "town/scene_town.h"
#include "town/scene_town_sky.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace {

DataTown& Town() {
    return DataMgr::Instance().town;
}

}  // namespace

void SceneTown_Sleep::SetButton() {
    AdmobAds& ads = *DataMgr::Instance().admob;
    ads.OnReward(eAD_TYPE::town_wakeUp, *this, [this] { finishedAds(); });
    btn_wakeUpWithAds->onClick.Add(*this, [&ads] { ads.ShowAd(eAD_TYPE::town_wakeUp); });
    btn_wakeUpWithMana->onClick.Add(*this, [this] { WakeUpWithMana(); });
}

void SceneTown_Sleep::SetText() {
    // Rounded up, so zero appears only once the time is spent: 89.2 seconds left reads as 90, one
    // minute thirty.
    const int seconds = static_cast<int>(std::max(std::ceil(RemainSleepTime()), 0.0));
    const std::string text = D2(seconds / 60) + ":" + D2(seconds % 60);
    txt_sleepTime->Set(text);
    SceneMain::Instance().txt_remainTime->Set(text);
}

double SceneTown_Sleep::RemainSleepTime() const {
    const DataSleep& sleep = Town().dataSleep;
    if (!sleep.isSleep) return SLEEP_TIME_SECONDS;
    return SLEEP_TIME_SECONDS - ToSeconds(Clock::SteadyNow() - sleep.startSleepTime);
}

void SceneTown_Sleep::SetSleep() {
    DataSleep& sleep = Town().dataSleep;
    // exchange returns the old flag, so only the first call of a night stamps the start and later
    // calls don't lengthen it.
    if (!std::exchange(sleep.isSleep, true)) sleep.startSleepTime = Clock::SteadyNow();
    UIMgr::Instance().ChangeTitleIconSetSleep(true);
    // Runs on DataMgr instead of this panel, so hiding the panel doesn't stop it.
    if (!countdown.IsRunning()) countdown = DataMgr::Instance().Start(DecreaseSleepTime());
}

Routine SceneTown_Sleep::DecreaseSleepTime() {
    while (Town().dataSleep.isSleep) {
        CheckSleepTime();
        co_await Wait(1s);
    }
}

void SceneTown_Sleep::CheckSleepTime() {
    if (RemainSleepTime() <= 0) WakeUp();
}

void SceneTown_Sleep::OnShow() {
    CheckSleepTime();
    if (!SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town)) SoundMgr::Instance().PlayBg(eBG_SOUND::town);
    SetText();
}

void SceneTown_Sleep::WakeUp() {
    if (Town().dataSleep.isSleep) StartNextDay();
}

void SceneTown_Sleep::StartNextDay() {
    DataTown& town = Town();
    town.dataSleep.isSleep = false;
    town.townCurrentDay = (town.townCurrentDay + 1) % DataTown::DAYS_IN_WEEK;
    if (++town.townTotalDay % 100 == 0) Analytics::LogEvent(Indexed("Town_day_", town.townTotalDay));
    // Has to precede SetWeather, which picks the sky from this hour.
    town.townCurrentTime = SceneTown::MORNING_HOUR;
    AddFarmTime();
    UIMgr::Instance().ChangeTitleIconSetSleep(false);
    SceneTown::Instance().ResetAllMenuDone();
    if (SceneTown_Sky::Exists()) SceneTown_Sky::Instance().SetWeather();
    GetNode().Hide();
    SceneTown::Instance().SetText();
}

void SceneTown_Sleep::AddFarmTime() {
    auto& plants = Town().dataFarm.plantsArr;
    for (int i = 0; i < DataFarm::plantsLength; ++i) {
        DataFarm::Plants& plot = plants[i];
        if (plot.openState == 1) plot.currentTime = std::min(plot.currentTime + 1, DataFarm::FULL_GROWN);
        // An open plot that is still growing always moves on, unless its record was tampered with.
        if (plot.currentTime == plot.PrevTime && plot.openState == 1 && plot.currentTime < DataFarm::FULL_GROWN) {
            AnalyticsIntegration::SendCustomEvent("DontCountFarmTime", Indexed("Days : ", plot.currentTime), i);
        }
        // Compared at the next day change: a plot at 3 with PrevTime 3 grows to 4 and passes, one
        // at 3 with PrevTime 4 is reported.
        plot.PrevTime = plot.currentTime;
    }
}

void SceneTown_Sleep::WakeUpWithMana() {
    // Without this, a tap after the timer or the ad has ended the night would cost mana for
    // nothing.
    if (!Town().dataSleep.isSleep) return;
    if (DataMgr::Instance().mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    // Paying saves, and so stores the new day with it.
    WakeUp();
    DataMgr::Instance().SubtractMana(1);
    // Repeated because the refresh in StartNextDay ran before the mana was taken.
    SceneTown::Instance().SetText();
}
