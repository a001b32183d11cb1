/*
 * Switches the stacking game between its play screen and its result panel, and passes button
 * clicks on to the game, which calls back with the count and the result. A replay, bought with
 * mana or earned by an ad, resets the game and then hands over to the town scene.
 */
#include "minigames/stacking/ssah_ui.h"

#include "core/data_mgr.h"
#include "minigames/stacking/ssah_game.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ads/admob_ads.h"
#include "town/venues/ssah.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"
#include "ui/sound_mgr.h"

namespace {

std::string BestLine() {
    return Tr("BestScore:") + std::to_string(DataMgr::Instance().Ssah.SingleBestScore);
}

}  // namespace

void SsahUI::Init() {
    // Needs no check here: the game ignores turning and dropping while nothing hangs or a dropped
    // thing is still settling.
    btn_rotate->onClick.Add(*this, [this] { ssahGame->ObjectRotate(); });
    btn_down->onClick.Add(*this, [this] { ssahGame->ObjectDown(); });
    btn_retryWithMana->onClick.Add(*this, [this] { RetryWithMana(); });
    // Starts no replay by itself; that waits for the reward callback registered below under the
    // same ad type.
    btn_retryWithAds->onClick.Add(*this, [] { AdmobAds::Instance().ShowAd(eAD_TYPE::town_ssah); });
    AdmobAds::Instance().OnRetryReward(eAD_TYPE::town_ssah, *this, [this] { FinishedAdsOfSinglePlay(); });
}

void SsahUI::GameStart() {
    txt_score->Set("0");
    txt_bestScore->Set(BestLine());
    result->Hide();
    _gameUI->Show();
}

void SsahUI::SetScore(int score) {
    txt_score->Set(std::to_string(score));
}

void SsahUI::GameOver(bool isBest, int _score) {
    img_BestScore->SetShown(isBest);
    img_pile->SetShown(!isBest);
    result->Show();
    _gameUI->Hide();
    txt_resultScore->Set(Tr("SsahCnt:") + std::to_string(_score));
    // The game stores a new best before it calls this, so the line already shows it.
    txt_resultBestScore->Set(BestLine());
}

void SsahUI::RetryWithMana() {
    auto& data = DataMgr::Instance();
    if (data.mana <= 0) return Popup::Instance().ShowDefaultPopup(theme::MANA, Tr("MsgLackOfMana"));
    data.SubtractMana(RETRY_MANA);
    Replay();
}

void SsahUI::FinishedAdsOfSinglePlay() {
    Replay();
}

void SsahUI::Replay() {
    result->Hide();
    // Destroys the stacked things and clears `isGameStart`, so it must come before the new round
    // begins.
    ssahGame->GameReset();
    _sceneTownSsah->OnClickGamePlay();
    SoundMgr& sound = SoundMgr::Instance();
    sound.PauseEffect();
    sound.PlayBg(eBG_SOUND::Ssah);
    // Also keeps the mana that `RetryWithMana` has just taken.
    DataMgr::Instance().Save();
}
