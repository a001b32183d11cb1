/*
 * Shows the chosen tab's page and hides the others; the tabs must be filled in before OnCreate,
 * which selects the first and so needs at least one.
 */
#include "ui/tab_btns.h"

void TabBtns::OnCreate() {
    for (int i = 0; i < std::ssize(_tabBtns); ++i) {
        // Each handler keeps its own copy of `i`, since the loop's variable is gone by the time of
        // a click.
        _tabBtns[i]._button->onClick.Add(*this, [this, i] { OnClickTabBtn(i); });
    }
    OnClickTabBtn(0);
}

void TabBtns::OnClickTabBtn(int num) {
    for (int i = 0; i < std::ssize(_tabBtns); ++i) {
        const TabBtn& tab = _tabBtns[i];
        const bool selected = i == num;
        tab._content->SetShown(selected);
        tab._button->face->Get<Image>()->color = _imageColor[selected];
        tab._buttonText->SetColor(_textColor[selected]);
    }
    _scrollRect->SetContent(_tabBtns[num]._content);
    onSelect(num);
}
