#include "town/river/river.h"

#include "minigames/river/fishing_game.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_mgr.h"

void RiverFishing::SetButton() {
    m_FishingGame->SetButton();
    btn_PlayFishing->onClick.Add(*this, [this] { OnClickPlayFishing(); });
}

void RiverFishing::OnClickPlayFishing() {
    PopupMgr::Instance().AddPopup(m_FishingGame->GetNode());
}
