/*
 * Plays a paid film scene by scene or rewards an ad with mana. ShowMovie takes the payment and
 * rolls for an item, then SetCartoon stays in doing while SetScriptPage shows one entry of FILM a
 * call. The ad skips the film: finishedAds sets done and opens the reward popup.
 */
#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "town/venues/street_venues.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"

namespace {

/// The film, scene by scene: the caption under the picture, the still that shows it, and the keeper's line.
struct Shot {
    const char* caption;
    const char* still;
    const char* line;
};
// The scenes play in this order, and the length of the array sets the length of the film, so a
// scene can be added here without touching SetScriptPage.
constexpr Shot FILM[] = {
    {"TheaterDialog1", "town/film#sunflowers", "TheaterDialog2"},
    {"TheaterDialog3", "town/film#desert", "TheaterDialog4"},
    {"TheaterDialog5", "town/film#rain", "TheaterDialog6"},
};

}  // namespace

void SceneTown_Theater::Init() {
    kit::LabelOf(*btn_showMovie).Set(PriceLabel("TheaterWatchMovie", costMovie));
    kit::LabelOf(*btn_showAds).Set(Tr("TheaterWatchAd") + "\n" + Tr("Reward:1Mana"));
}

void SceneTown_Theater::SetButton() {
    Venue::SetButton();
    btn_showMovie->onClick.Add(*this, [this] { ShowMovie(); });
    btn_showAds->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_theater); });
    AdmobAds::Instance().OnReward(eAD_TYPE::town_theater, *this, [this] { finishedAds(); });
}

void SceneTown_Theater::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            // A finished film leaves pageIndex at 3, past the last scene, so each visit has to
            // start it again from 0.
            pageIndex = 0;
            btn_showMovie->GetNode().Show();
            btn_showAds->GetNode().Show();
            curState = doing;
            return ShowPage(greeting);
        case doing: return SetScriptPage();
        case getItem: return ShowItemStep();
        default: return ShowPage("NothingToDo");
    }
}

void SceneTown_Theater::SetScriptPage() {
    const Shot& shot = FILM[pageIndex];
    image_theater->sprite = shot.still;
    image_theater->GetNode().Show();
    btn_goNextPage->GetNode().Show();
    txt_theater->Set(Tr(shot.caption));
    // The index moves on before the comparison: after the third scene it goes from 2 to 3, equals
    // the length, and the state leaves doing. The shot was taken before this, so the line shown
    // next still belongs to the present scene.
    if (++pageIndex == std::ssize(FILM)) curState = AfterScript();
    ShowPage(shot.line);
}

void SceneTown_Theater::ShowMovie() {
    if (!Pay(costMovie)) return;
    // The item is rolled only once the film is paid for, and the save after it stores both
    // together.
    RollItem(BeggarItemData::THEATER, ITEM_ODDS);
    DataMgr::Instance().Save();
    SetCartoon();
}

void SceneTown_Theater::finishedAds() {
    curState = eTOWN_STATE::done;
    SetCartoon();
    Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("Get1Mana"));
    // The mana is added by the popup's touch event, not as the popup opens.
    Popup::AddOnTouchEvent(*this, [] { DataMgr::Instance().AddMana(1); });
}
