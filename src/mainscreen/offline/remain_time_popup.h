#pragma once

#include "platform/widgets/text.h"
#include "ui/base_ui.h"

/// Offers what the part-timers earned while the player was away. However it is closed, it pays.
class RemainTimePopup : public BaseUI {
public:
    Text* txt_remainTimePopup = nullptr;

    static void ShowAds();

    void OnCreate() override;
    void OnShow() override { bShowAds = false; }
    void OnHide() override;

private:
    /// Closes the popup, which then pays three times as much.
    void AdsFinished3xReward();

    bool bShowAds = false;
};

RemainTimePopup& BuildRemainTimePopup(Node& overlays);
