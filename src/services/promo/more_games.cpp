/*
 * Keeps a stored mark for each listed game, pays mana on the visit that first sets it, and opens
 * the game's page. GetState decides whether a visit pays, which label a row shows and whether the
 * badges are lit. A click on a row marks, pays or saves, refreshes the row, opens the page and
 * then updates the badges.
 */
#include "services/promo/more_games.h"

#include <algorithm>

#include "core/base_data.h"
#include "core/data_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/lang/languages.h"

namespace {

/// In any language but Korean, its page is a setting of its own.
constexpr std::string_view GLOBAL_GAME = "tallowen";

bool IsGlobalPage(const std::string& id) {
    return id == GLOBAL_GAME && Languages::Instance().Current().code != std::string_view("ko");
}

}  // namespace

std::string GameButton::MarkKey(int index) {
    return Indexed("moreGames_", index);
}

bool GameButton::GetState() const {
    return !_isSkip && BaseData::LoadInt(MarkKey(_myIndex), 0) == 0;
}

void GameButton::SetButton() const {
    const bool unopened = GetState();
    _getManaText->SetShown(unopened);
    _goToGameButton->SetShown(!unopened);
}

std::string GameButton::Page() const {
    if (_gameID_AOS.empty()) return {};
    if (IsGlobalPage(_gameID_AOS)) return Settings::Text("moreGamesGlobalUrl");
    const std::string& prefix = Settings::Text("moreGamesPrefix");
    // Without a prefix the bare id would pass for an address, so the page counts as absent
    // instead.
    return prefix.empty() ? std::string() : prefix + _gameID_AOS;
}

void GameButton::OnClickGoToGame() const {
    auto& data = DataMgr::Instance();
    // Asked before the mark is set; afterwards GetState is false and the mana would not be paid.
    const bool pays = GetState();
    // Marked first, so that the save that the mana makes holds both.
    BaseData::SaveInt(MarkKey(_myIndex), 1);
    if (pays) {
        data.AddMana(_manaCnt);
    } else {
        data.Save();
    }
    SetButton();

    Device::Instance().OpenUrl(Page());
    Analytics::LogEvent("MoreGames_" + _gameID_AOS + (IsGlobalPage(_gameID_AOS) ? "_global" : ""));
}

void MoreGamesPopup::OnClickGameButton(int i) {
    // Here i is a position in gameButtons, not a mark's index; at() throws if it is out of range.
    gameButtons.at(i).OnClickGoToGame();
    SetMarkOnOff();
}

void MoreGamesPopup::OnClickGoToThornvaleGame() {
    Device::Instance().OpenUrl(Settings::Text("otherGameUrl"));
}

void MoreGamesPopup::SetMarkOnOff() {
    const bool on = GetIsMarkOn();
    for (Node* mark : markImages) mark->SetShown(on);
}

bool MoreGamesPopup::GetIsMarkOn() const {
    return std::ranges::any_of(gameButtons, &GameButton::GetState);
}

void MoreGamesPopup::OnShow() {
    for (const GameButton& game : gameButtons) game.SetButton();
}
