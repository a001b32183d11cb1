/*
 * Holds pointers to nodes that BuildCarShowroom creates; they are null until it has run, so Init
 * must come after it.
 */
#pragma once

#include <array>

#include "platform/draw/sprite.h"
#include "town/town_panel.h"

class CarItem;

/// The car showroom: five cars in a list, each bought once.
class SceneTown_CarShowroom : public TownPanel {
public:
    static constexpr int CAR_LENGTH = 5;

    Node* carParent = nullptr;
    std::array<CarItem*, CAR_LENGTH> carArr{};

    static Sprite carIconArr(int k);

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void OnShow() override;

    void OpenCheck();

private:
    // Set at the end of Init; OnShow does nothing until then.
    bool initialised = false;
};

SceneTown_CarShowroom& BuildCarShowroom(Node& menuParent);
