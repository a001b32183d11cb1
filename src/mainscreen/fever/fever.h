#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// The gauge that taps fill and time drains. When it is full, taps pay more for a while.
class Fever : public Component {
public:
    Image* image_feverBar = nullptr;
    Node* feverEffect = nullptr;
    Node* feverLights = nullptr;
    Text* txt_feverEffect = nullptr;
    bool isFever = false;

    void AddFeverNumber();
    /// The part-timers only start during a fever, and only when the group dance is applied.
    void PlayGroupDance(bool play) const;

    void OnShow() override { Start(DecreaseFeverBar()); }

private:
    Routine DecreaseFeverBar();
    Routine DoFeverTime();
    void SetFever(bool on);
    void SetMultiplierText();
    void SetFeverNum(float points);

    float feverNum = 0;
};

/// Its lights go on the stage, behind the `hindmost` character.
Fever& BuildFever(Node& parent, Node& hindmost);
