/*
 * Runs a hospital visit: the greeting with three treatments, a scripted talk of four lines, then
 * an item or a closing line. SetCartoon picks the step from curState, and each step sets the state
 * for the next call.
 */
#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "town/venues/street_venues.h"
#include "ui/kit/kit.h"

namespace {

constexpr std::array<const char*, 4> SCRIPT{"HospitalDialog_Nurse0", "HospitalDialog_Beggar0", "HospitalDialog_Nurse1",
                                            "HospitalDialog_Beggar1"};

}  // namespace

void SceneTown_Hospital::Init() {
    for (int i = 0; i < 3; ++i) {
        kit::LabelOf(*btn_hospitalArr[i]).Set(PriceLabel(Indexed("HospitalBtn", i), COST));
    }
}

void SceneTown_Hospital::SetButton() {
    Venue::SetButton();
    // The three treatments differ in their labels alone: price, talk and odds are the same.
    for (Button* button : btn_hospitalArr) button->onClick.Add(*this, [this] { OnClickHospital(); });
}

void SceneTown_Hospital::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            pageIndex = 0;
            for (Button* button : btn_hospitalArr) button->GetNode().Show();
            curState = doing;
            return ShowPage(greeting);
        case doing: return SetScriptPage();
        case getItem: return ShowItemStep();
        default: return ShowPage("NothingToDo");
    }
}

void SceneTown_Hospital::SetScriptPage() {
    btn_goNextPage->GetNode().Show();
    const char* line = SCRIPT[pageIndex];
    // The state changes while the fourth line is being shown, so the following call leaves the
    // script and never reads past its end.
    if (++pageIndex == std::ssize(SCRIPT)) curState = AfterScript();
    ShowPage(line);
}

void SceneTown_Hospital::OnClickHospital() {
    if (!Pay(COST)) return;
    // The roll comes before SetCartoon starts the talk, so its outcome is settled by the time
    // AfterScript chooses the next state.
    RollItem(BeggarItemData::HOSPITAL, ITEM_ODDS);
    DataMgr::Instance().Save();
    SetCartoon();
}
