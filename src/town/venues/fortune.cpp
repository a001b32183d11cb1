/*
 * Sells one random answer a visit, either a fortune or a lunch. Both buttons lead to Answer, which
 * takes the payment, fills the card and moves state to 1. From then on SetCartoon shows the
 * closing line in place of the buttons, until OnShow resets it.
 */
#include "town/venues/fortune.h"

#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/kit/kit.h"

void SceneTown_Fortune::Init() {
    kit::LabelOf(*btn_purchaseFortune).Set(PriceLabel("TodayFortune", FORTUNE_COST, "FortuneCost:"));
    kit::LabelOf(*btn_choiceMenu).Set(PriceLabel("TodayLunch", LUNCH_COST, "FortuneCost:"));
}

void SceneTown_Fortune::SetButton() {
    const bool korean = DataMgr::GetLanguage() == DataMgr::KOREAN;
    btn_purchaseFortune->onClick.Add(*this, [this, korean] {
        Answer(FORTUNE_COST, "TodayFortune", "FortuneEvent", korean ? KOREAN_FORTUNES : ANSWERS);
    });
    btn_choiceMenu->onClick.Add(*this, [this] { Answer(LUNCH_COST, "TodayLunch", "FortuneMenu", ANSWERS); });
}

void SceneTown_Fortune::OnShow() {
    state = 0;
    Venue::OnShow();
}

void SceneTown_Fortune::SetCartoon() {
    if (state == 1) return ShowPage("FortuneDialog1");
    btn_purchaseFortune->GetNode().Show();
    btn_choiceMenu->GetNode().Show();
    ShowPage(greeting);
}

void SceneTown_Fortune::Answer(double price, std::string_view title, std::string_view stem, int count) {
    if (!Pay(price)) return;
    DataMgr::Instance().Save();
    txt_title->Set(Tr(title));
    // The count is left out of the range, so ten answers are numbered 0 to 9.
    txt_dialog->Set(Tr(stem, Random::Range(0, count)));
    state = 1;
    SetActiveFalseContents();
    // The card is shown after the contents are cleared and before SetCartoon, which in state 1
    // changes nothing but the page.
    image_bg->Show();
    SetCartoon();
}
