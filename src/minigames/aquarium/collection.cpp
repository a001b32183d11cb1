/*
 * Shows the ten kinds of fish held, the dishes cooked and the gold mana, and runs the cooking
 * window laid over that screen. Each refresh reads the shared records anew, so the widgets hold no
 * state to keep in step. A cook attempt goes through the fish record, whose answer picks the
 * success or the fail page; a success also pays one gold mana and redraws the screen beneath.
 */
#include "minigames/aquarium/collection.h"

#include "core/config.h"
#include "core/data_mgr.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/account/account_mgr.h"
#include "ui/popups/popup_mgr.h"
#include "ui/sound_mgr.h"

namespace {

/// The cell of a kind the player holds: the soft yellow of every list's rows.
constexpr Color HELD = Config::COLOR_LEMON;

const DataFish& Fish() {
    return DataMgr::Instance().m_DataFish;
}

}  // namespace

void PreventWindowCookingFood::OnCreate() {
    LocalizationText();
}

void PreventWindowCookingFood::LocalizationText() {
    txt_reward->Set("<color=purple>" + Tr("CookingRecipe") + "</color><size=25>" + Tr("CookingNum") + "</size>");
    txt_SellAndReward->Set(Tr("CookingSellAndReward") + "<size=30><color=red>" +
                           Replace(Tr("Obtained{}GMana"), "{}", "1") + "</color></size>");
}

// The window is pushed as a popup first, then shows its recipe page; the two result pages only
// swap the page and rely on the window being up already.
void PreventWindowCookingFood::OpenMakingWindow() {
    PopupMgr::Instance().AddPopup(GetNode());
    ShowOnly(m_MakingWindow);
}

void PreventWindowCookingFood::OpenCookingSuccess() {
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::multi_win);
    ShowOnly(m_CookingSuccess);
}

void PreventWindowCookingFood::OpenCookingFail() {
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::multi_lose);
    ShowOnly(m_CookingFail);
}

// Null matches none of the three pages, so all of them go and a reopened window doesn't start on
// an old result.
void PreventWindowCookingFood::OnHide() {
    ShowOnly(nullptr);
}

void PreventWindowCookingFood::ShowOnly(Node* page) {
    for (Node* each : {m_MakingWindow, m_CookingSuccess, m_CookingFail}) each->SetShown(each == page);
}

std::string Collection::ColorText(std::string origin, int count, int have) {
    return count >= have ? "<color=red>" + origin + "</color>" : origin;
}

void Collection::OnCreate() {
    btn_openMakingWindow->onClick.Add(*this, [this] { OpenMakingWindow(); });
    btn_makeFood->onClick.Add(*this, [this] { MakeFood(); });
    btn_ranking->onClick.Add(*this, [this] { ShowKingOfChefsLeaderBoard(); });
}

void Collection::OnHide() {
    // The river's own track ends with the screen; the town's comes back.
    if (!SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town)) SoundMgr::Instance().PlayBg(eBG_SOUND::town);
}

void Collection::Open() {
    PopupMgr::Instance().AddPopup(GetNode());
    Refresh();
}

void Collection::Refresh() {
    SetFishesBGColor();
    SetCountText();
}

void Collection::SetFishesBGColor() {
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        m_FishesBG[kind]->color = Fish().GetFishCount(kind) > 0 ? HELD : Color{1, 1, 1, 1};
    }
}

// Fills the counts of the screen and of the cooking window together. If a dish needs 5 of a kind,
// holding 3 gives a plain "3 / 5"; holding 5 turns the first 5 red and leaves " / 5" plain.
void Collection::SetCountText() {
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        const int count = Fish().GetFishCount(kind);
        const int needed = DataFish::DISH[kind];
        m_FishCountTxt[kind]->Set(Tr("Fish" + std::to_string(kind)) + " " + std::to_string(count));
        m_FishCountTxtofMakingWindow[kind]->Set(ColorText(std::to_string(count), count, needed) + " / " +
                                                std::to_string(needed));
    }
    SetMadeFoodText();
    m_MyGoldMana->Set(Tr("GoldenMana:") + std::to_string(DataMgr::Instance().goldmana));
}

void Collection::SetMadeFoodText() {
    m_MadeFoodUntilCurrent_txt->Set(Tr("CookingTime:") + std::to_string(Fish().c_MadeFood) + Tr("CntTime"));
}

void Collection::OpenMakingWindow() {
    m_PreventWindow->OpenMakingWindow();
    SetCountText();
}

void Collection::MakeFood() {
    SetCountText();
    DataMgr& data = DataMgr::Instance();
    // A refused dish ends here: no mana is paid and the dish counter's text stays as it was.
    if (!data.m_DataFish.MakingFood()) return m_PreventWindow->OpenCookingFail();
    SetMadeFoodText();
    m_PreventWindow->OpenCookingSuccess();
    data.AddGoldmana(1);
    // The page beneath the window shows what is left once the dish is cooked.
    Refresh();
}

void Collection::ShowKingOfChefsLeaderBoard() {
    // The board is asked for from the callback, not from the press itself, since the player has to
    // be online first.
    ShowBoardOnceOnline(*this, [this] { ShowLeaderBoardEvent(); });
}

void Collection::ShowLeaderBoardEvent() {
    AccountMgr::Instance().GetLeaderBoard().CallKingOfChefsLeaderboardWithLogin();
}
