#pragma once

#include <array>

#include "town/farm/farm_plot.h"
#include "town/town_panel.h"

/// The garden: a front page, and behind its button the four plots.
class SceneTown_Farm : public TownPanel {
public:
    /// The plots page.
    Node* farmParent = nullptr;
    /// The front page.
    Node* farmMain = nullptr;
    Button* btn_farm = nullptr;
    std::array<FarmPlot*, DataFarm::plantsLength> plantsArr{};
    /// The plot whose ad was asked for last.
    int pressButtonNumber = 0;

    void Init() override;
    void SetButton() override;
    void OnShow() override;

    void SetActiveFarm(bool front);
    void CheckUnLockToFarm();
    void CheckLockToFarm();
    /// The garden ad's reward: ripens the plot that asked for it.
    void FinishedAds();
};

SceneTown_Farm& BuildFarm(Node& menuParent);
