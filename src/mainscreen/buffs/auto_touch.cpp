/*
 * Drives one button that either toggles auto-touch for an owner or trades an ad for a timed run of
 * it. The time left sits in the shared DataMain record, so the ad's reward callback only restarts
 * the countdown, which redraws and takes off a second at each tick.
 */
#include "mainscreen/buffs/auto_touch.h"

#include "core/data_mgr.h"
#include "services/ads/admob_ads.h"
#include "ui/countdown.h"

namespace {

constexpr Color SWITCHED_OFF{0.5f, 0.5f, 0.5f};

DataMain& Main() {
    return DataMgr::Instance().main;
}

}  // namespace

void AutoTouch::OnCreate() {
    const bool owned = Main().dataItem.autotouch;
    _imgOnBtn->sprite = owned ? _purchased : _notPurchased;
    if (owned) {
        // Time left from an ad would never run out, and would keep tapping with the switch off.
        Main().adAutoTouchTime = 0;
        return DrawSwitch();
    }
    DataMgr::Instance().admob->OnReward(eAD_TYPE::autotouch, *this, [this] { StartUpdateTimeCoroutine(); });
    UpdateTimeText();
    StartUpdateTimeCoroutine();
}

void AutoTouch::OnBtnClick() {
    if (Main().dataItem.autotouch) {
        Main().isAutoTouchOn = !Main().isAutoTouchOn;
        DrawSwitch();
    } else if (Main().adAutoTouchTime <= 0) {
        DataMgr::Instance().admob->ShowAd(eAD_TYPE::autotouch);
    }
}

void AutoTouch::DrawSwitch() {
    _textOnBtn->Set(Main().isAutoTouchOn ? "On" : "Off");
    _imgOnBtn->color = Main().isAutoTouchOn ? Color{} : SWITCHED_OFF;
}

void AutoTouch::StartUpdateTimeCoroutine() {
    if (Main().adAutoTouchTime <= 0) return;
    countdown.Stop();
    countdown = Every(1s, 1s, [this] { CountDown(); });
    CountDown();
}

void AutoTouch::CountDown() {
    UpdateTimeText();
    // The text is drawn before the decrement: from 2, the calls show 2, 1 and 0, and the one at 0
    // frees the button and leaves -1. Hence the tests elsewhere for <= 0.
    if (--Main().adAutoTouchTime < 0) countdown.Stop();
}

void AutoTouch::UpdateTimeText() {
    const bool running = Main().adAutoTouchTime > 0;
    _timeText->Set(MinutesText(Main().adAutoTouchTime));
    _timeText->GetNode().SetShown(running);
    _textOnBtn->Set(running ? "On" : "Auto");
    _btn->SetInteractable(!running);
}
