/*
 * Runs the two powers of the can, whose levels are bought with mana or golden mana or won by
 * watching an ad. All three ways meet in CanPowerSkill::LevelUp, which raises the level, works the
 * buff out again and announces the result. Levels and buffs live in DataMgr's can-power record,
 * and the rows hold only their id and widgets. The tab looks after the lock, the totals and the
 * luck of the ads.
 */
#include "collections/can_power/can_power_tab.h"

#include "collections/market/wealth.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "platform/analytics/analytics.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"

namespace {

constexpr auto Money = ConvertUnit::SetUnitForCash;
constexpr int MAX_FAIL = 5;
constexpr int HIGHEST_LEVEL_FOR_ADS = 5000;

// What sets the two powers apart. The member pointers pick each power's own fields in the shared
// record, so one class can serve both rows.
struct Power {
    const char* nameTerm;
    const char* buffTerm;
    /// Level L adds L times this.
    double percent;
    int DataCanPower::*level;
    double DataCanPower::*buff;
    eAD_TYPE placement;
};

// In the order of `eCAN_POWER_MENU`, whose values are used as indices here. The tab's arrays
// follow the same order, so a new entry has to take the same place in all of them.
constexpr Power POWERS[] = {
    {"BlessingOfCan", "CanPowerGPCBuff", 50, &DataCanPower::cashPerTabLevel, &DataCanPower::cashPerTabBuff,
     eAD_TYPE::canPower1},
    {"AbundanceOfCan", "CanPowerGPSBuff", 10, &DataCanPower::cashPerSecondsLevel, &DataCanPower::cashPerSecondsBuff,
     eAD_TYPE::canPower2},
};

const Power& PowerOf(eCAN_POWER_MENU id) {
    return POWERS[static_cast<int>(id)];
}

DataCanPower& Record() {
    return DataMgr::Instance().main.dataCanPower;
}

}  // namespace

int CanPowerSkill::Level() const {
    return Record().*PowerOf(id).level;
}

void CanPowerSkill::CalculateBuff() {
    // The sum of percent * 1 up to percent * level. At 50 percent, level 3 gives 50 * 3 * 4 / 2 =
    // 300, which is 50 + 100 + 150. `percent` comes first so that the whole product is worked out
    // in double and high levels cannot overflow an int.
    Record().*PowerOf(id).buff = PowerOf(id).percent * Level() * (Level() + 1) / 2;
    DataMgr::Instance().SetTotalBuff();
}

void CanPowerSkill::LevelUp(Sprite icon, std::string_view paidWith) {
    const int level = ++(Record().*PowerOf(id).level);
    // Has to follow the increment, since the buff is read from the new level.
    CalculateBuff();
    const std::string event = Indexed("CanPower", static_cast<int>(id));
    if (level % 100 == 0) Analytics::LogEvent(event + Indexed("_lv_", level));
    Analytics::LogEvent(event + "_" + std::string(paidWith));
    Popup::Instance().ShowDefaultPopup(icon, Tr("CanPowerSuccess"));
    onLevelUp();
}

void CanPowerSkill::SetText() {
    const Power& power = PowerOf(id);
    // The level reads as in every other list, not in a form of its own.
    txt_info->Set(Tr(power.nameTerm) + " " + ConvertUnit::LevelText(Level()) + "\n" + Tr(power.buffTerm) +
                  "<color=purple>+" + NumberText((Level() + 1) * power.percent) + "%</color>");
}

void CanPowerSkill::SetButton() {
    auto& data = DataMgr::Instance();
    btn_mana->onClick.Add(*this, [this, &data] {
        // The handler tests the balance itself and does not rely on CheckButton having greyed the
        // button out in time.
        if (data.mana < MANA_PRICE) return;
        LevelUp(theme::MANA, "mana");
        data.SubtractMana(MANA_PRICE);
    });
    btn_goldMana->onClick.Add(*this, [this, &data] {
        if (data.goldmana < GOLD_MANA_PRICE) return;
        LevelUp(theme::GOLD_MANA, "goldmana");
        data.SubtractGoldmana(GOLD_MANA_PRICE);
    });
}

void CanPowerSkill::CheckButton() {
    btn_mana->SetInteractable(DataMgr::Instance().mana >= MANA_PRICE);
    btn_goldMana->SetInteractable(DataMgr::Instance().goldmana >= GOLD_MANA_PRICE);
}

void SceneMain_CanPower::Init() {
    // The buffs are derived from the levels at the start, so a stored buff cannot disagree with
    // its level.
    for (CanPowerSkill* row : canPowerArr) row->CalculateBuff();
}

void SceneMain_CanPower::OnShow() {
    ControlCanPowerLock();
    MainTab::OnShow();
}

void SceneMain_CanPower::ControlCanPowerLock() {
    // The lock depends on this one item of real estate, index 18 counting from 0, and is looked at
    // again each time the tab is shown.
    const auto& realEstate = DataMgr::Instance().main.dataWealth.wealthArr[static_cast<int>(eWEALTH::realestate)];
    obj_lock->SetShown(realEstate[UNLOCKING_REAL_ESTATE]->state == Wealth::NOT_BOUGHT);
}

void SceneMain_CanPower::SetText() {
    const auto& data = DataMgr::Instance();
    txt_currentCanInfo->Set("<color=blue>" + Tr("CanInfo") + "</color>\n" + Tr("TotalGPCBuff") + " +" +
                            NumberText(Record().cashPerTabBuff) + "%\n" + Tr("TotalGPSBuff") + " +" +
                            NumberText(Record().cashPerSecondsBuff) + "%");
    for (CanPowerSkill* row : canPowerArr) row->SetText();

    // Both lines read as the base income, then the income with everything counted in.
    const std::string perTab =
        Money(data.main.dataBeggar.beggar->currentCashPerTab) + " > " + Money(data.GetTotalCashPerTab());
    const std::string perSecond = Money(data.cashPerSeconds) + " > " + Money(data.GetTotalCashPerSeconds());
    txt_stat->Set(Tr("BeggarInfo") + "\n" + Tr("MoneyPerClick") + perTab + "\n" + Tr("MoneyPerSecond") + perSecond +
                  "\n<color=red>" + Tr("ClickBuff") + NumberText(data.GetTabBuff()) + "%    " + Tr("PerSecondBuff2") +
                  NumberText(data.GetSecondsBuff()) + "%</color>");
}

void SceneMain_CanPower::SetButton() {
    for (int i = 0; i < std::ssize(canPowerArr); ++i) {
        canPowerArr[i]->SetButton();
        btn_adsForUpgrade[i]->onClick.Add(*this, [this, i] { ShowAds(i); });
        // The button and the reward share the index `i`, so an ad finished for a placement levels
        // up the row that offered it.
        AdmobAds::Instance().OnReward(POWERS[i].placement, *this, [this, i] { FinishedAdsCanPower(i); });
    }
}

void SceneMain_CanPower::CheckButton() {
    for (CanPowerSkill* row : canPowerArr) row->CheckButton();
    SetText();
}

// An ad takes all input while it plays, so the tab need not remember that it has asked for one.
void SceneMain_CanPower::ShowAds(int i) {
    const auto& screen = SceneMain::Instance();
    // Level 5000 can still ask for an ad and 5001 cannot. Mana and golden mana have no such limit.
    if (screen.onSkill || screen.onItem || canPowerArr[i]->Level() > HIGHEST_LEVEL_FOR_ADS) return;
    AdmobAds::Instance().ShowAd(POWERS[i].placement);
}

void SceneMain_CanPower::FinishedAdsCanPower(int pressButtonNumber) {
    // A draw below 34 wins. Otherwise six failures in a row bring `failNum` to 6, which is over
    // MAX_FAIL, and the seventh ad succeeds whatever is drawn. Both rows share the count, so
    // failures on one help the other.
    if (Random::Range(0, 100) < AD_SUCCESS_PERCENT || failNum > MAX_FAIL) {
        failNum = 0;
        canPowerArr[pressButtonNumber]->LevelUp(theme::MANA, "ad");
        // LevelUp leaves the labels alone, so the new level and totals are written here.
        SetText();
    } else {
        ++failNum;
        Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("CanPowerFailed"));
    }
    // LevelUp does not save, so the level won by an ad is saved here; a failed try takes the same
    // path.
    DataMgr::Instance().Save();
}
