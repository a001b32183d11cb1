#pragma once

#include <array>

#include "core/records/data_fish.h"
#include "town/town_panel.h"

class Button;
class Node;
class SceneTown;
class Text;

/// The aquarium: the fish caught so far, counted at the door, swimming in its tank, and the collection where a dish
/// is cooked from them. It keeps nothing of a visit.
class SceneTown_Aquarium : public TownPanel {
public:
    Node* Window_InAquarium = nullptr;
    std::array<Text*, DataFish::FishesCount> CurrentHaveFishesText{};
    Node* frontPage = nullptr;
    Button* btn_openAquarium = nullptr;
    Button* btn_closeAquarium = nullptr;

    void SetButton() override;
    void ShowMenu() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCounts();
    void OpenAquariumWin();
    void CloseAquariumWin();
};

/// Lays out the aquarium, its tank and its collection, and gives it to the town.
void BuildAquarium(SceneTown& town);
