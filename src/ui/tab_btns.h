#pragma once

#include <array>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

/// A strip of buttons that switch the pages of one scroll view. The first is selected when it is first shown.
class TabBtns : public Component {
public:
    struct TabBtn {
        Node* _content;
        Button* _button;
        Text* _buttonText;
    };

    std::vector<TabBtn> _tabBtns;
    /// For a tab that is not selected, and for the one that is.
    std::array<Color, 2> _imageColor;
    std::array<Color, 2> _textColor;
    ScrollView* _scrollRect = nullptr;
    /// Raised once the page is shown.
    Event<int> onSelect;

    void OnClickTabBtn(int num);
    void OnCreate() override;
};
