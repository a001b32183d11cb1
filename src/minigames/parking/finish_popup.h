#pragma once

#include "platform/scene/component.h"

class Button;
class Image;
class ParkingGameUI;
class Text;

/// The parking game's result: play again for mana or an ad, or leave the parking lot.
class ParkingGameFinishPopup : public Component {
public:
    ParkingGameUI* _parkingGameUI = nullptr;
    /// Closed to leave, in place of the popup stack's top.
    Node* lot = nullptr;
    Image* image_GameFinishPopup_3 = nullptr;
    Text* txt_GameFinishPopup_3 = nullptr;
    Text* txt_GameFinishPopup_title_3 = nullptr;
    Button* btn_restartWithMana = nullptr;
    Button* btn_restartWithAds = nullptr;
    Button* btn_close = nullptr;
    bool bGameRestart = false;

    void SetButton();

    void OnShow() override { bGameRestart = false; }
    void OnHide() override;

private:
    void GameRestartWithMana();
    void FinishedAdsForParkingRestart();
    void Restart();
};
