#pragma once

#include "town/town_panel.h"

class Button;
class FishingGameMgr;

/// The river on the edge of town, where the beggar goes fishing.
class RiverFishing : public TownPanel {
public:
    Button* btn_PlayFishing = nullptr;
    FishingGameMgr* m_FishingGame = nullptr;

    void SetButton() override;
    void OnClickPlayFishing();
};

void BuildRiver(class SceneTown& town);
