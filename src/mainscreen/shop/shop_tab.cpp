/*
 * Sells the four boosts and runs them, and starts the two mana ads. BuyItem checks and charges,
 * RunBoost counts down, and ActiveBoostBuff sets and clears everything that depends on a running
 * boost. The state is shared through SceneMain's flags: two for each kind of boost, plus onItem
 * for either kind. Skills read onItem and boosts read onSkill, so that neither is started during
 * the other.
 */
#include "mainscreen/shop/shop_tab.h"

#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/shop/boost_effects.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr int PRICE = 1;
constexpr int BIG_BOOST_SECONDS = 10;

// A big boost lasts 10 seconds whatever the dolls; the normal ones take their length from the doll
// data.
int SecondsOf(const Boost& boost) {
    if (boost.big) return BIG_BOOST_SECONDS;
    const DataDoll& dolls = DataMgr::Instance().main.dataDoll;
    return boost.IsPerTab() ? dolls.TabBoostSeconds() : dolls.SecondsBoostSeconds();
}

/// The main screen's two flags for one kind of boost.
struct KindFlags {
    // References, so writing through KindFlags changes SceneMain itself.
    bool& on;
    bool& big;
};

KindFlags FlagsOf(const Boost& boost) {
    SceneMain& screen = SceneMain::Instance();
    if (boost.IsPerTab()) return {screen.onBoostCashPerTab, screen.onBigBoostCashPerTab};
    return {screen.onBoostCashPerSeconds, screen.onBigBoostCashPerSeconds};
}

void RefuseAsRunning(const Boost& wanted) {
    // Tells whether the boost now running is big, which may differ from the wanted one.
    const bool big = FlagsOf(wanted).big;
    const std::string text = wanted.IsPerTab()
                                 ? (big ? Tr("PressedUsingBigBoostTab") : Tr("PressedUsingBoostTab"))
                                 : (big ? Tr("PressedUsingBigBoostSeconds") : Tr("PressedUsingBoostSeconds"));
    Popup::Instance().ShowDefaultPopup(big ? theme::GOLD_MANA : theme::MANA, text);
}

void ShowVisual(const Boost& boost, bool active) {
    SceneMain& screen = SceneMain::Instance();
    if (!boost.IsPerTab()) return screen.background->ShowBoost(boost.big, active);
    active ? screen.beggar->StartBoostCashPerTab() : screen.beggar->EndBoostCashPerTab();
}

}  // namespace

void SceneMain_Item::BuyItem(const Boost& boost) {
    auto& data = DataMgr::Instance();
    auto& popup = Popup::Instance();
    if (SceneMain::Instance().onSkill) return popup.ShowDefaultPopup(boost.Currency(), Tr("UsingSkillError"));
    if ((boost.big ? data.goldmana : data.mana) < PRICE) {
        return popup.ShowDefaultPopup(boost.Currency(), boost.big ? Tr("MsgLackOfGoldenMana") : Tr("MsgLackOfMana"));
    }
    // Normal and big share this flag, so one kind runs once at a time. A per-tap and a per-second
    // boost may overlap.
    if (FlagsOf(boost).on) return RefuseAsRunning(boost);

    // Run by UIMgr and not by the tab, so the countdown doesn't hang on the tab being open.
    UIMgr::Instance().Start(RunBoost(boost));
    boost.big ? data.SubtractGoldmana(PRICE) : data.SubtractMana(PRICE);
}

// The boost is taken by value because the coroutine outlives the call: a reference could dangle
// after the first wait.
Routine SceneMain_Item::RunBoost(Boost boost) {
    ActiveBoostBuff(boost, true);
    SoundMgr::Instance().PlayBg(boost.big ? eBG_SOUND::goldmanaItem : eBG_SOUND::item);
    // The length is read once here, so a doll gained meanwhile counts from the next boost on. Ten
    // seconds draw 10 down to 1; the 0 is drawn after the loop.
    for (int left = SecondsOf(boost); left > 0; --left) {
        DrawCovers(boost, left);
        co_await Wait(1s);
    }
    DrawCovers(boost, 0);
    ActiveBoostBuff(boost, false);

    const SceneMain& screen = SceneMain::Instance();
    // ActiveBoostBuff has just worked out onItem anew. While a boost of the other kind still runs,
    // the music is left alone.
    if (!screen.onItem) SoundMgr::Instance().PlayBg(screen.fever->isFever ? eBG_SOUND::fever : eBG_SOUND::main);
}

void SceneMain_Item::DrawCovers(const Boost& boost, int second) const {
    // In minutes and seconds like every other wait, not as a bare count that reads as a price.
    for (const CountdownCover& cover : _skillCoolTimeObjects[boost.index]) cover.TextUpdate(second);
}

void SceneMain_Item::ActiveBoostBuff(const Boost& boost, bool active) {
    SceneMain& screen = SceneMain::Instance();
    const KindFlags flags = FlagsOf(boost);
    flags.on = active;
    // Ending a boost clears both flags, whichever size it was.
    flags.big = active && boost.big;
    screen.onItem = screen.onBoostCashPerTab || screen.onBoostCashPerSeconds;

    screen.SetBuffActive(boost.index, active);
    // Comes after the flags, as do the text updates below, so that whatever reads them finds the
    // new state.
    ShowVisual(boost, active);
    UIMgr::Instance().SetText();
    screen.Tab(eMENU::beggar)->SetText();
}

void SceneMain_Item::ShowAdsForMana() {
    DataMgr::Instance().admob->ShowAd(eAD_TYPE::shop_mana1);
}

void SceneMain_Item::ShowAdsForMana35() {
    DataMgr::Instance().admob->ShowAd(eAD_TYPE::shop_manaRandom);
}

void SceneMain_Item::SetText() {
    for (const Boost& boost : BOOSTS) {
        const std::string effect = boost.IsPerTab() ? Tr("BoostTabEffect{}") : Tr("BoostSecondsEffect{}");
        txt_effects[boost.index]->Set(Replace(effect, "{}", std::to_string(SecondsOf(boost))));
    }
    SetRandomManaTimeText();
}

// Zero or less means ready. The badge asks this and the cover gets the same number, so the two
// agree.
bool SceneMain_Item::IsAvailableToUpgrade() const {
    return DataMgr::Instance().main.dataItem.adRandomManaCooltime <= 0;
}

void SceneMain_Item::SetRandomManaTimeText() {
    _showAds2Cover.TextUpdate(DataMgr::Instance().main.dataItem.adRandomManaCooltime);
    _markObj->SetShown(IsAvailableToUpgrade());
}
