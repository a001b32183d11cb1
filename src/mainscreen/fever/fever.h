#pragma once

#include "platform/widgets/image.h"

/// The gauge that taps fill and time drains. When it is full, taps pay more for a while.
class Fever : public Component {
public:
    Image* image_feverBar = nullptr;
    bool isFever = false;

    void AddFeverNumber();

    void OnShow() override { Start(DecreaseFeverBar()); }

private:
    Routine DecreaseFeverBar();
    Routine DoFeverTime();
    void SetFeverNum(float points);

    float feverNum = 0;
};

Fever& BuildFever(Node& parent);
