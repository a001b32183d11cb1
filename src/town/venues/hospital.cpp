#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "town/venues/street_venues.h"
#include "ui/kit/kit.h"

namespace {

struct ScriptPage {
    const char* picture;
    const char* speaker;
    const char* dialog;
};
constexpr std::array<ScriptPage, 4> SCRIPT{{
    {"etc_7", "Nurse", "HospitalDialog_Nurse0"},
    {"beggar_0", "BossBeggar", "HospitalDialog_Beggar0"},
    {"etc_7", "Nurse", "HospitalDialog_Nurse1"},
    {"beggar_0", "BossBeggar", "HospitalDialog_Beggar1"},
}};

}  // namespace

void SceneTown_Hospital::Init() {
    for (int i = 0; i < 3; ++i) {
        kit::LabelOf(*btn_hospitalArr[i]).Set(PriceLabel(Indexed("HospitalBtn", i), COST));
    }
}

void SceneTown_Hospital::SetButton() {
    Venue::SetButton();
    for (Button* button : btn_hospitalArr) button->onClick.Add(*this, [this] { OnClickHospital(); });
}

void SceneTown_Hospital::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            TakePage();
            pageIndex = 0;
            for (Button* button : btn_hospitalArr) button->GetNode().Show();
            curState = doing;
            return ShowPage("HospitalDialog");
        case doing: return SetScriptPage();
        // The speaker of the last page stays.
        case getItem: return ShowItemStep();
        default: return ShowPage("NothingToDo");
    }
}

void SceneTown_Hospital::SetScriptPage() {
    btn_goNextPage->GetNode().Show();
    const ScriptPage& script = SCRIPT[pageIndex];
    page.spriteCharacter = script.picture;
    page.characterName = script.speaker;
    if (++pageIndex == std::ssize(SCRIPT)) curState = AfterScript();
    ShowPage(script.dialog);
}

void SceneTown_Hospital::OnClickHospital() {
    if (!Pay(COST)) return;
    RollItem(BeggarItemData::HOSPITAL, ITEM_ODDS);
    DataMgr::Instance().Save();
    SetCartoon();
}
