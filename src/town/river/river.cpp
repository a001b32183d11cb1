/*
 * Connects the river's two buttons: one opens the fishing game as a popup, the other the fish
 * collection. The game and both buttons must be set before SetButton runs.
 */
#include "town/river/river.h"

#include "minigames/aquarium/collection.h"
#include "minigames/river/fishing_game.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_mgr.h"

void RiverFishing::SetButton() {
    m_FishingGame->SetButton();
    btn_PlayFishing->onClick.Add(*this, [this] { OnClickPlayFishing(); });
    btn_ShowCollection->onClick.Add(*this, [this] { OnClickShowCollection(); });
}

void RiverFishing::OnClickPlayFishing() {
    PopupMgr::Instance().AddPopup(m_FishingGame->GetNode());
}

void RiverFishing::OnClickShowCollection() {
    m_Collection->Open();
}
