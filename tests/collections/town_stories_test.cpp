#include "collections/cartoons/cartoon_mgr.h"

#include <algorithm>
#include <set>

#include "collections/cartoons/popup_cartoon.h"
#include "platform/lang/languages.h"
#include "platform/text/text_layout.h"
#include "support/game_test.h"

namespace {

using TownStoriesTest = GameTest;

constexpr eCARTOON FIRST_TOWN_KIND = eCARTOON::townEventTodayAcademy;

int Count(eCARTOON kind) {
    return static_cast<int>(CartoonMgr::Instance().cartoonDataFileArr[static_cast<int>(kind)].cartoonList.size());
}

/// Lines are broken by hand to read well, so a page that the box breaks further has outgrown it.
void ExpectOwnLineBreaks(Text& dialog, const std::string& term, std::string_view language) {
    std::set<float> rows;
    for (const TextLayout::Glyph& glyph : dialog.Layout().glyphs) rows.insert(glyph.pen.y);
    const std::string text = Tr(term);
    EXPECT_EQ(rows.size(), std::ranges::count(text, '\n') + 1u) << language << ": " << term;
}

}  // namespace

TEST_F(TownStoriesTest, EachFileHoldsWhatTheTownDrawsFrom) {
    StartAfterIntro();
    for (int kind = static_cast<int>(FIRST_TOWN_KIND); kind <= static_cast<int>(eCARTOON::townEventLibrary); ++kind) {
        EXPECT_GE(Count(static_cast<eCARTOON>(kind)), 2) << "entry events of kind " << kind;
    }
    const struct {
        eCARTOON kind;
        int count;
    } exact[] = {
        {eCARTOON::townDonate, 11},              // one per donation row
        {eCARTOON::townEnter, 23},               // one per building, by its place on the map
        {eCARTOON::townTodayAcademyExecute, 3},  // the joke, the saying and the chat
        {eCARTOON::townEventBankDeposit, 5},     // one per savings plan
        {eCARTOON::townEventBankThief, 1},
        {eCARTOON::intro, 2},  // the intro, then the opening of the donation hall
    };
    for (const auto& [kind, count] : exact) EXPECT_EQ(Count(kind), count) << static_cast<int>(kind);

    // The cafe walks through its greeting, two lines after the drink and one after the full card.
    constexpr int CAFE = 10;
    EXPECT_EQ(CartoonMgr::Instance().Cartoon(eCARTOON::townEnter, CAFE).pageList.size(), 4u);
}

TEST_F(TownStoriesTest, EveryPageShowsAndFitsItsLinesInEveryLanguage) {
    for (const Language& language : LANGUAGES) {
        StartAfterIntro("set language string " + std::string(language.code));
        PopupCartoon& viewer = *CartoonMgr::Instance().popupCartoon;
        for (int kind = static_cast<int>(FIRST_TOWN_KIND); kind <= static_cast<int>(eCARTOON::intro); ++kind) {
            for (int index = 0; index < Count(static_cast<eCARTOON>(kind)); ++index) {
                const CartoonData& cartoon = CartoonMgr::Instance().Cartoon(static_cast<eCARTOON>(kind), index);
                viewer.ShowCartoon(static_cast<eCARTOON>(kind), index);
                Play("wait 0.1");
                for (const Page& page : cartoon.pageList) {
                    ExpectOwnLineBreaks(*viewer.txt_dialog, page.dialog, language.code);
                    if (viewer.btn_next->GetNode().IsShown()) Play("tap popupCartoon/btn_next");
                }
                Play("tap popupCartoon/btn_skip\nexpect hidden popupCartoon");
            }
        }
        Play("kill");
    }
}
