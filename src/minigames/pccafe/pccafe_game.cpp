#include "minigames/pccafe/pccafe_game.h"

#include "core/data_mgr.h"
#include "ui/popups/popup.h"

void PcCafeGame::ShowResult(const std::string& text, double reward) {
    Popup::Instance().ShowTextPopup(text);
    Popup::AddOnTouchEvent(*this, [this, reward] {
        DataMgr::Instance().AddCash(reward);
        DataMgr::Instance().Save();
        GetNode().Hide();
    });
}
