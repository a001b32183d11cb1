/*
 * Runs a visit to the park through curState: SetCartoon shows the page for the present state and
 * sets the state that its next call will find. A stretch leads through doing to whatever
 * AfterScript chooses, while a run goes straight to done.
 */
#include "core/data_mgr.h"
#include "minigames/runner/running_game.h"
#include "platform/widgets/button.h"
#include "town/venues/street_venues.h"
#include "ui/input_mgr.h"

void SceneTown_Park::Init() {
    runningGame->Init();
}

void SceneTown_Park::SetButton() {
    Venue::SetButton();
    btn_doExercise->onClick.Add(*this, [this] {
        RollItem(BeggarItemData::PARK, ITEM_ODDS);
        // The stretch is free, so there is something new to save only when the roll gave an item,
        // which a randomNum of zero or more marks.
        if (randomNum >= 0) DataMgr::Instance().Save();
        SetCartoon();
    });
    btn_startRunning->onClick.Add(*this, [this] {
        // The state is set before the page is drawn, so SetCartoon falls to its default page and
        // that page is what remains once the run is over.
        curState = eTOWN_STATE::done;
        SetCartoon();
        runningGame->CreateGame();
    });
}

void SceneTown_Park::OnHide() {
    if (InputMgr::Instance().isMiniGame) runningGame->ExitGame();
    Venue::OnHide();
}

void SceneTown_Park::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            btn_doExercise->GetNode().Show();
            btn_startRunning->GetNode().Show();
            curState = doing;
            return ShowPage(greeting);
        case doing:
            btn_goNextPage->GetNode().Show();
            curState = AfterScript();
            return ShowPage("ParkDialog1");
        case getItem: return ShowItemStep();
        default: return ShowPage("NothingToDo");
    }
}
