#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// The auto-touch button: a switch for a player who owns auto-touch, and otherwise ten minutes of it for an ad.
/// It counts those down, also while it is hidden. The taps themselves come from the input manager.
class AutoTouch : public Component {
public:
    Sprite _notPurchased;
    Sprite _purchased;
    Text* _textOnBtn = nullptr;
    Image* _imgOnBtn = nullptr;
    Button* _btn = nullptr;
    Text* _timeText = nullptr;

    void OnBtnClick();

    void OnCreate() override;

private:
    void DrawSwitch();
    void StartUpdateTimeCoroutine();
    void CountDown();
    void UpdateTimeText();

    Task countdown;
};

void BuildAutoTouch(Node& parent);
