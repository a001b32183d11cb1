/*
 * Plays one lesson a visit and keeps the stage of that visit in four fields. SetEnter resets them,
 * ShowMenu offers the lessons, and Choose records the pick before handing over to SetCartoon. The
 * first SetCartoon call shows the opening page. The next one draws the lesson's text at random,
 * and later ones change the page beneath that text. Both text lists are loaded once in Init and
 * then only read.
 */
#include "town/venues/academy.h"

#include "collections/cartoons/town_cartoon.h"
#include "core/data_mgr.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/json/json.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

jsonData jsonData::Load(const std::string& path) {
    jsonData data;
    const Json file = Json::Load(path);
    for (const Json& item : file["elementList"].Items()) {
        data.elementList.push_back({item["dialog"].String(), item["answer"].String()});
    }
    // An empty list stops the load here, which is what lets Ask index the list without a check of
    // its own.
    if (data.elementList.empty()) throw FatalError(path + " has no line");
    return data;
}

void SceneTown_TodayAcademy::Init() {
    gagJsonData = jsonData::Load(AssetPath("data/academy/gags.json"));
    conversationJsonData = jsonData::Load(AssetPath("data/academy/conversations.json"));
    SetEnter();
}

void SceneTown_TodayAcademy::SetButton() {
    Venue::SetButton();
    btn_gag->onClick.Add(*this, [this] { Choose(GAG); });
    btn_wiseSaying->onClick.Add(*this, [this] { Choose(WISE_SAYING); });
    btn_conversation->onClick.Add(*this, [this] { Choose(CONVERSATION); });
}

void SceneTown_TodayAcademy::OnShow() {
    SetEnter();
}

void SceneTown_TodayAcademy::SetEnter() {
    randDialogCheck = false;
    pressButtonIndex = GAG;
    state = 0;
    dialogIndex = 0;
    SetActiveFalseContents();
}

void SceneTown_TodayAcademy::ShowMenu() {
    // This shows the next button too, so it has to run before SetCartoon, which hides it again for
    // the opening page.
    ButtonSetActive(true);
    SetCartoon();
}

void SceneTown_TodayAcademy::ButtonSetActive(bool shown) {
    const bool korean = DataMgr::GetLanguage() == DataMgr::KOREAN;
    btn_wiseSaying->GetNode().SetShown(shown);
    btn_goNextPage->GetNode().SetShown(shown);
    btn_gag->GetNode().SetShown(shown && korean);
    btn_conversation->GetNode().SetShown(shown && korean);
}

void SceneTown_TodayAcademy::Choose(int lesson) {
    pressButtonIndex = lesson;
    SetCartoon();
}

void SceneTown_TodayAcademy::OnClickNext() {
    // The index stops at the last page: with three pages it goes 0, 1, 2, and a further press
    // shows page 2 again.
    if (dialogIndex + 1 < LessonPageCount()) ++dialogIndex;
    SetCartoon();
}

int SceneTown_TodayAcademy::LessonPageCount() const {
    const auto& pages = CartoonMgr::Instance().Cartoon(eCARTOON::townTodayAcademyExecute, pressButtonIndex).pageList;
    return static_cast<int>(pages.size());
}

void SceneTown_TodayAcademy::SetCartoon() {
    if (state == 0) {
        TakePage();
        btn_goNextPage->GetNode().Hide();
        state = 1;
        return ShowPage();
    }
    // The flag limits the draw to the first page of a lesson. Without it, turning a page would put
    // another text on the board.
    if (!randDialogCheck) {
        randDialogCheck = true;
        ButtonSetActive(false);
        board->Show();
        SelectRandDialog(pressButtonIndex);
    }
    btn_goNextPage->GetNode().SetShown(dialogIndex < LessonPageCount() - 1);
    const CartoonData& lesson = CartoonMgr::Instance().Cartoon(eCARTOON::townTodayAcademyExecute, pressButtonIndex);
    CartoonMgr::Instance().townCartoon->SetCartoonToTown(lesson.pageList[dialogIndex]);
}

void SceneTown_TodayAcademy::SelectRandDialog(int buttonIndex) {
    switch (buttonIndex) {
        case GAG: return Ask(gagJsonData, *txt_question, *txt_answer);
        case CONVERSATION: return Ask(conversationJsonData, *txt_question, *txt_answer);
        default: {
            const bool korean = DataMgr::GetLanguage() == DataMgr::KOREAN;
            // The upper bound is left out of the range, so Korean draws from 0 to 93 and the other
            // languages from 0 to 9.
            txt_question->Set(Tr("WiseSaying", Random::Range(0, korean ? KOREAN_WISE_SAYINGS : WISE_SAYINGS)));
            // A wise saying has no answer. Ask shows this label again for the other two lessons.
            txt_answer->GetNode().Hide();
        }
    }
}

void SceneTown_TodayAcademy::Ask(const jsonData& lessons, Text& question, Text& answer) {
    const Element& element = lessons.elementList[Random::Range(0, static_cast<int>(lessons.elementList.size()))];
    question.Set(element.dialog);
    answer.Set(element.answer);
    answer.GetNode().Show();
}
