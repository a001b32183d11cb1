#pragma once

#include "platform/device/device.h"
#include "platform/input/pointer.h"

/// Makes a drag begin after the same real distance on every screen.
class DragThreshold : public Component {
public:
    static constexpr float dragThresholdCM = 0.5f;
    static constexpr float inchToCm = 2.54f;

    void OnCreate() override {
        PointerRouter::Instance().dragThresholdPixels = int(dragThresholdCM * Device::Instance().Dpi() / inchToCm);
    }
};
