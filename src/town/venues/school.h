#pragma once

#include "town/venues/venue.h"

/// A classroom and its teacher's one line; nothing to buy. Like every building, leaving it returns to the map.
class SceneTown_School : public Venue {
public:
    SceneTown_School() : Venue(eTOWN_MENU::School) {}

private:
    void SetCartoon() override {
        TakePage();
        ShowPage();
    }
};
