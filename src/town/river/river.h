#pragma once

#include "town/town_panel.h"

class Button;
class Collection;
class FishingGameMgr;

/// The river on the edge of town, where the beggar goes fishing.
class RiverFishing : public TownPanel {
public:
    Button* btn_PlayFishing = nullptr;
    Button* btn_ShowCollection = nullptr;
    FishingGameMgr* m_FishingGame = nullptr;
    Collection* m_Collection = nullptr;

    void SetButton() override;
    void OnClickPlayFishing();
    void OnClickShowCollection();
};

void BuildRiver(class SceneTown& town);
