/*
 * Lets the player read a random book for free, with a chance of an item. SetCartoon goes from the
 * greeting to the open book and then to the item or the closing line.
 */
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "town/venues/street_venues.h"

void SceneTown_Library::SetButton() {
    Venue::SetButton();
    btn_readBook->onClick.Add(*this, [this] { ReadBook(); });
}

void SceneTown_Library::SetCartoon() {
    using enum eTOWN_STATE;
    SetActiveFalseContents();
    switch (curState) {
        case enter:
            btn_readBook->GetNode().Show();
            curState = doing;
            return ShowPage(greeting);
        case doing:
            image_library->Show();
            btn_goNextPage->GetNode().Show();
            curState = AfterScript();
            return ShowPage("LibraryDialog1");
        case getItem: return ShowItemStep();
        default: return ShowPage("NothingToDo");
    }
}

void SceneTown_Library::ReadBook() {
    RollItem(BeggarItemData::LIBRARY, ITEM_ODDS);
    // Reading costs nothing, so a save is needed only when the roll left an item to record.
    if (randomNum >= 0) DataMgr::Instance().Save();
    SetCartoon();
    // Title and story share one index, which keeps them from the same book.
    const int book = Random::Range(0, BOOK_MAX);
    txt_title->Set(Tr("Library", book));
    txt_page1->Set(Tr("LibraryStory", book));
    txt_page2->Set("");
}
