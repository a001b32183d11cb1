#pragma once

#include <vector>

#include "minigames/pccafe/pccafe_game.h"
#include "town/venues/venue.h"

class SceneTown;

/// The computer cafe: one of its games a visit, chosen at its door.
class SceneTown_PcCafe : public Venue {
public:
    /// The button to each game, with the game it starts.
    struct Seat {
        Button* button;
        PcCafeGame* game;
    };
    std::vector<Seat> seats;

    SceneTown_PcCafe() : Venue(eTOWN_MENU::pcCafe, "PcCafeDialog0") {}
    void SetButton() override;
    void OnHide() override;

private:
    void SetCartoon() override;
    /// Stops whichever game is under way and gives the touches back to the town.
    void StopAllGame();
};

/// Lays out the computer cafe and its games, and gives it to the town.
void BuildPcCafe(SceneTown& town);
