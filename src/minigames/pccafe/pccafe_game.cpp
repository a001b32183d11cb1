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
    // Paid as it is judged rather than when the popup is closed: a reward shown is a reward in the store.
    DataMgr::Instance().AddCash(reward);
    DataMgr::Instance().Save();
    Popup::Instance().ShowTextPopup(text);
}

void PcCafeGame::ShowResultAndClose(const std::string& text, double reward) {
    ShowResult(text, reward);
    Popup::AddOnTouchEvent(*this, [this] { GetNode().Hide(); });
}
