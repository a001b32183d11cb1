#pragma once

#include <array>

#include "core/records/data_main.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// The day's gold-buff ads, the time left and the button that adds to it.
class GoldBuffPopup : public Component {
public:
    Text* _adButtonText = nullptr;
    Text* _timeText = nullptr;
    Image* _slider = nullptr;
    std::array<Node*, DataMain::MAX_GOLD_BUFF_ADS> _checkMarkObjects{};
    Button* _adBtn = nullptr;

    void Refresh();
    static void OnClickWatchAdBtn();

    void OnShow() override { Refresh(); }

private:
    void UpdateCheckMark();
    void UpdateTime();
};

/// The button of the buff that ads put on all income. It counts the time down, also while it is hidden.
class GoldBuff : public Component {
public:
    Text* _timeText = nullptr;
    Text* _btnText = nullptr;
    Text* _topBarText = nullptr;
    GoldBuffPopup* goldBuffPopup = nullptr;

    void OnBtnClick() const;

    void OnCreate() override;

private:
    void CountDown();
    void UpdateTimeText();
    void SetTextColor();
};

GoldBuff& BuildGoldBuff(Node& parent);
/// Tags the top bar's coin with the factor.
void BuildGoldBuffTag(GoldBuff& buff, Node& topBar);
