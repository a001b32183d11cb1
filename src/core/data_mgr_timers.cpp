/*
 * Connects the player's touches and the passing of time to the cash, the tax and the saves. OnShow
 * registers the handlers and starts one endless routine per period; each routine calls its step
 * method on this object. Real and automatic touches share AddCashByAutoTab for the payment and
 * differ in what follows it.
 */
#include "core/data_mgr.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/coin_spawner.h"
#include "platform/engine/engine.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr Ticks INCOME_PERIOD = 200ms;

}  // namespace

void DataMgr::OnShow() {
    InputMgr::OnTouchScreen.Add(*this, [this](Vec2 point) { OnTouch(point); });
    InputMgr::OnAutoTouchItem.Add(*this, [this] { OnAutoTouch(); });
    Engine::Instance().onSuspend.Add(*this, [this] { Save(); });

    StartMarkets();
    Start(Repeat(INCOME_PERIOD, &DataMgr::IncreaseCashPerSeconds));
    Start(Repeat(30s, &DataMgr::AutoSave));
    Start(Repeat(1s, &DataMgr::IncreaseTaxAndDecreaseAdCooltime));
}

// Waits before it steps, so the first step comes one full period after the start.
Routine DataMgr::Repeat(Ticks period, void (DataMgr::*step)()) {
    while (true) {
        co_await Wait(period);
        (this->*step)();
    }
}

// Pays a fifth of a second's income five times a second: at 1000 a second, each step adds 200.
void DataMgr::IncreaseCashPerSeconds() {
    AddCash(GetTotalCashPerSeconds() * ToSeconds(INCOME_PERIOD));
    UICheckButton();
}

// A save that falls due during a mini-game is skipped, not postponed; the next try comes 30
// seconds later. The save on suspend does not check for this.
void DataMgr::AutoSave() {
    if (!InputMgr::Instance().isMiniGame) Save();
}

// Adds a whole second's tax at each call, so its period in OnShow has to stay at one second.
void DataMgr::IncreaseTaxAndDecreaseAdCooltime() {
    main.dataCountry.totalTax += main.dataCountry.taxPerSeconds;
    main.dataItem.CountDown();
    town.dataBank.AddInterestRate();
    SceneMain::Instance().SetText();
    if (BaseUI* sceneTown = UIMgr::Instance().sceneTown) sceneTown->SetText();
}

void DataMgr::AddCashByAutoTab() {
    AddCash(GetTotalCashPerTab());
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::cash);
    UIMgr::Instance().SetClickPerTabText();
}

// The cash is added before the fever count, so a touch is paid at the rate in force before it
// counts. Automatic touches add nothing to the count.
void DataMgr::OnTouch(Vec2 point) {
    AddCashByAutoTab();
    UICheckButton();
    UIMgr::Instance()._coinSpawner->PullObj(point);
    SceneMain::Instance().fever->AddFeverNumber();
}

void DataMgr::OnAutoTouch() {
    AddCashByAutoTab();
    UICheckButton();
    UIMgr::Instance()._coinSpawner->PullObj();
}
