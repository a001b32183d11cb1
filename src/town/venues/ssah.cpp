/*
 * Switches the stacking hall between its front page and its game. OnClickGamePlay hides the page,
 * shows and starts the game, and takes away the title bars; OnHide undoes this whichever of the
 * two was showing. OnShow brings the front page back, since starting a game leaves it hidden.
 */
#include "town/venues/ssah.h"

#include "core/data_mgr.h"
#include "minigames/stacking/ssah_game.h"
#include "minigames/stacking/ssah_ui.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "town/scene_town.h"
#include "ui/sound_mgr.h"
#include "ui/title_bar.h"

namespace {

void ShowTitleBars(bool shown) {
    SceneTown& town = SceneTown::Instance();
    town.titleBar->SetShown(shown);
    town.menuTitleBar->GetNode().SetShown(shown);
}

}  // namespace

void SceneTown_Ssah::SetButton() {
    btn_gamePlay->onClick.Add(*this, [this] { OnClickGamePlay(); });
    _ui->Init();
}

void SceneTown_Ssah::OnShow() {
    _ssahMain->Show();
    // The text is written anew on each show, so a record set in the last game appears here.
    txt_bestscore->Set(Tr("BestScore:") + "<color=yellow><size=60>" +
                       std::to_string(DataMgr::Instance().Ssah.SingleBestScore) + Tr("Cnt") + "</size></color>");
}

void SceneTown_Ssah::OnClickGamePlay() {
    _ssahMain->Hide();
    _ssah->GetNode().Show();
    _ui->GetNode().Show();
    _ssah->SingleStart();
    _ui->GameStart();
    ShowTitleBars(false);
    _ssahCamera->GetNode().Show();
    SoundMgr::Instance().PlayBg(eBG_SOUND::Ssah);
}

void SceneTown_Ssah::OnHide() {
    _ssah->GameReset();
    _ssah->GetNode().Hide();
    _ui->GetNode().Hide();
    _ssahCamera->GetNode().Hide();
    ShowTitleBars(true);
    // However the hall is left, the map has its own track again.
    SoundMgr& sound = SoundMgr::Instance();
    // The comparison keeps the town's track from being started again when it is already the
    // current one, as when the player leaves without playing.
    if (!sound.CompareCurrentBGSound(eBG_SOUND::town)) sound.PlayBg(eBG_SOUND::town);
    TownPanel::OnHide();
}
