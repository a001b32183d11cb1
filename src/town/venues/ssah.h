#pragma once

#include "town/town_panel.h"

class Button;
class SceneTown;
class SsahCamera;
class SsahSsahSsah;
class SsahUI;
class Text;

/// The stacking hall: a front page with the best count and the challenge's banner, and the stacking game, which takes
/// the whole screen, title bars and all, with its own camera and track. Every leave resets the game.
class SceneTown_Ssah : public TownPanel {
public:
    Node* _ssahMain = nullptr;
    Text* txt_bestscore = nullptr;
    /// The banner, with the challenge's title written on it in the player's language.
    Node* img_txtChallenge = nullptr;
    Button* btn_gamePlay = nullptr;
    SsahSsahSsah* _ssah = nullptr;
    SsahUI* _ui = nullptr;
    SsahCamera* _ssahCamera = nullptr;

    void SetButton() override;
    void OnShow() override;
    void OnHide() override;
    /// Hands the screen to a new game; the replays come back through here.
    void OnClickGamePlay();
};

/// Lays out the hall and its game, and gives it to the town.
void BuildSsah(SceneTown& town);
