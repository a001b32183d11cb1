/*
 * Switches the garden between its front page and its plots, and passes calls on to the plots. Each
 * showing starts at the front.
 */
#include "town/farm/scene_town_farm.h"

#include "core/data_mgr.h"
#include "services/ads/admob_ads.h"

void SceneTown_Farm::Init() {
    for (int i = 0; i < std::ssize(plantsArr); ++i) plantsArr[i]->Init(i);
    SetActiveFarm(true);
}

void SceneTown_Farm::SetButton() {
    btn_farm->onClick.Add(*this, [this] {
        SetActiveFarm(false);
        // Opening comes before drawing: CheckTree reads the openState that CheckOpen may just have
        // set, and so lifts the lock in the same tap.
        CheckUnLockToFarm();
        CheckLockToFarm();
    });
    for (FarmPlot* plot : plantsArr) plot->SetButton();
    DataMgr::Instance().admob->OnReward(eAD_TYPE::town_farm, *this, [this] { FinishedAds(); });
}

void SceneTown_Farm::OnShow() {
    SetActiveFarm(true);
}

void SceneTown_Farm::SetActiveFarm(bool front) {
    farmMain->SetShown(front);
    btn_farm->GetNode().SetShown(front);
    farmParent->SetShown(!front);
}

void SceneTown_Farm::CheckUnLockToFarm() {
    for (FarmPlot* plot : plantsArr) plot->CheckOpen();
}

void SceneTown_Farm::CheckLockToFarm() {
    for (FarmPlot* plot : plantsArr) plot->CheckTree();
}

void SceneTown_Farm::FinishedAds() {
    // The plot noted its number when its ad button was pressed.
    plantsArr[pressButtonNumber]->Ripen();
}
