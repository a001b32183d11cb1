#include "minigames/pccafe/pccafe_game.h"

#include "core/data_mgr.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup.h"

void PcCafeGame::ShowStartCard(Button& start, Node& game, std::function<void()> begin) {
    start.GetNode().Show();
    game.Hide();
    start.onClick.Add(*this, [&start, &game, begin = std::move(begin)] {
        game.Show();
        start.GetNode().Hide();
        begin();
    });
}

void PcCafeGame::ShowResult(const std::string& text, double reward) {
    Popup::Instance().ShowTextPopup(text);
    Popup::AddOnTouchEvent(*this, [this, reward] {
        DataMgr::Instance().AddCash(reward);
        DataMgr::Instance().Save();
        GetNode().Hide();
    });
}
