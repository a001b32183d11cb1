/*
 * Offers a row of games and starts the one chosen. The first SetCartoon call shows the seats and
 * sets done, so later calls show only the closing line.
 */
#include "town/venues/pc_cafe.h"

#include "platform/widgets/button.h"
#include "ui/input_mgr.h"

void SceneTown_PcCafe::SetButton() {
    Venue::SetButton();
    for (const Seat& seat : seats) {
        // The game pointer is copied into the handler, since the loop's seat reference ends with
        // its pass.
        seat.button->onClick.Add(*this, [this, game = seat.game] {
            SetCartoon();
            game->CreateGame();
        });
    }
}

void SceneTown_PcCafe::OnHide() {
    if (InputMgr::Instance().isMiniGame) StopAllGame();
    Venue::OnHide();
}

void SceneTown_PcCafe::SetCartoon() {
    SetActiveFalseContents();
    if (curState != eTOWN_STATE::enter) return ShowPage("PcCafeDialog1");
    curState = eTOWN_STATE::done;
    for (const Seat& seat : seats) seat.button->GetNode().Show();
    ShowPage(greeting);
}

void SceneTown_PcCafe::StopAllGame() {
    // Every game is told to stop, without asking which one runs.
    for (const Seat& seat : seats) seat.game->StopGame();
    InputMgr::Instance().isMiniGame = false;
}
