#include "town/farm/farm_plot.h"

#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "town/farm/scene_town_farm.h"
#include "ui/kit/theme.h"
#include "ui/mana_price.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

namespace {

/// How far the bar fills for each day short of ripe.
constexpr float BAR_PER_DAY = 0.15f;
/// A seedling, for a plot about to be dug over.
constexpr const char* NEW_PLOT = "icon/1f331";

}  // namespace

void FarmPlot::Init(int index) {
    id = index;
    manaCost = ManaCostOf(id);
    btn_showAds->GetNode().Hide();
    btn_reward->GetNode().Hide();
}

void FarmPlot::SetButton() {
    btn_showAds->onClick.Add(*this, [this] {
        farm->pressButtonNumber = id;
        ShowAds();
    });
    btn_reward->onClick.Add(*this, [this] { GetReward(); });
    btn_buyMana->onClick.Add(*this, [this] { OfferPlot(); });
}

Sprite FarmPlot::TreeSprite(int days) {
    return Indexed("town/tree#", days);
}

DataFarm::Plants& FarmPlot::State() const {
    return DataMgr::Instance().town.dataFarm.plantsArr[id];
}

void FarmPlot::CheckOpen() {
    DataFarm::Plants& plot = State();
    if (id == 0) plot.openState = 1;
    if (plot.openState == 1) return image_lock->Hide();
    if (DataMgr::Instance().town.townTotalDay >= OPEN_DAYS[id]) plot.openState = 1;
}

void FarmPlot::CheckTree() {
    const DataFarm::Plants& plot = State();
    image_lock->SetShown(plot.openState != 1);
    if (plot.openState != 1) return;

    const bool ripe = plot.currentTime >= RIPE;
    image_redBar->fill = ripe ? 1 : plot.currentTime * BAR_PER_DAY;
    btn_reward->GetNode().SetShown(ripe);
    btn_showAds->GetNode().SetShown(!ripe && plot.currentTime > AD_AFTER);
    txt_growing->SetShown(plot.currentTime <= AD_AFTER);
    image_tree->sprite = TreeSprite(plot.currentTime);
    animator->SetBool("Ripe", ripe);
    txt_bar->Set(ripe ? Tr("FarmRipe") : Replace(Tr("dayAnd7days"), "{}", std::to_string(plot.currentTime)));
}

void FarmPlot::ShowAds() {
    const SceneMain& screen = SceneMain::Instance();
    if (screen.onSkill || screen.onItem) return;
    DataMgr::Instance().admob->ShowAd(eAD_TYPE::town_farm);
}

void FarmPlot::Ripen() {
    State().currentTime = RIPE;
    CheckTree();
    DataMgr::Instance().Save();
}

void FarmPlot::GetReward() {
    if (State().currentTime < RIPE) return;
    btn_reward->GetNode().Hide();
    // The fruit is thrown off the tree, which stays picked until the plot is sown again.
    image_tree->sprite = TreeSprite(PICKED);
    animator->SetTrigger("Harvest");
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::harvest);
    // A call that outlives the garden, so that leaving at once still brings the harvest.
    After(HARVEST_MOTION, [this] { AnnounceReward(RewardOf(Random::Range(1, 101))); });
}

double FarmPlot::HarvestIncome() {
    const auto& data = DataMgr::Instance();
    // From the money per tap while nothing earns by the second: before the first part-timer is hired a harvest of
    // seconds' income would be worth nothing.
    const double perSecond = data.GetTotalCashPerSeconds();
    return perSecond > 0 ? perSecond : data.GetTotalCashPerTab();
}

void FarmPlot::AnnounceReward(Reward reward) {
    auto& popup = Popup::Instance();
    // The popup holds one continuation: another plot's harvest that it still shows would be dropped unpaid.
    if (popup.defaultPopup->GetNode().IsShown()) {
        After(POPUP_BUSY_RETRY, [this, reward] { AnnounceReward(reward); });
        return;
    }
    switch (reward) {
        case Reward::cash:
            cashValue = HarvestIncome() * Random::Range(MIN_CASH_SECONDS, MAX_CASH_SECONDS);
            popup.ShowDefaultPopup(theme::CASH, Replace(Tr("Get@"), "{@}", ConvertUnit::SetUnitForCash(cashValue)));
            break;
        case Reward::mana: popup.ShowDefaultPopup(theme::MANA, Tr("Get1Mana")); break;
        case Reward::goldmana: popup.ShowDefaultPopup(theme::GOLD_MANA, Tr("Get1GoldMana")); break;
    }
    // The tree stays ripe in the store until the popup pays, so that a save in between cannot lose the harvest.
    Popup::AddOnTouchEvent(*this, [this, reward] { Harvest(reward); });
}

void FarmPlot::Harvest(Reward reward) {
    DataFarm::Plants& plot = State();
    plot.currentTime = 0;
    plot.PrevTime = 0;
    CheckTree();
    auto& data = DataMgr::Instance();
    switch (reward) {
        case Reward::cash:
            data.AddCash(cashValue);
            data.Save();
            break;
        case Reward::mana: data.AddMana(1); break;
        case Reward::goldmana: data.AddGoldmana(1); break;
    }
}

void FarmPlot::OfferPlot() {
    const ManaPrice price{manaCost};
    if (!price.CheckBalance()) return;
    Popup::Instance().ShowPurchasePopup(NEW_PLOT, Replace(Tr("FarmBuyGarden?"), "{}", std::to_string(manaCost)));
    Popup::AddOnTouchEvent(*this, [this] { BuyMana(); });
}

void FarmPlot::BuyMana() {
    const ManaPrice price{manaCost};
    // The balance may have changed while the question was open, and the plot may have opened by itself.
    if (State().openState == 1 || !price.CheckBalance()) return;
    DataFarm::Plants& plot = State();
    plot.openState = 1;
    plot.currentTime = 0;
    plot.PrevTime = 0;
    CheckOpen();
    CheckTree();
    // Paying saves the whole state, the open plot with it.
    price.Pay();
}
