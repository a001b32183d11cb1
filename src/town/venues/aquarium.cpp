/*
 * Switches the aquarium between its front page, with the count of fish, and the tank's window.
 * OnShow refreshes the counts, and the two buttons open and close the window. OnHide closes it as
 * well, so the next visit starts from the front page.
 */
#include "town/venues/aquarium.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/data_mgr.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/sound_mgr.h"

void SceneTown_Aquarium::SetButton() {
    btn_openAquarium->onClick.Add(*this, [this] { OpenAquariumWin(); });
    btn_closeAquarium->onClick.Add(*this, [this] { CloseAquariumWin(); });
}

void SceneTown_Aquarium::ShowMenu() {
    // Nobody speaks here: the tank has the whole screen.
    CartoonMgr::Instance().CloseTownCartoon();
}

void SceneTown_Aquarium::OnShow() {
    // The record is loaded before ShowCounts, which reads its numbers from it.
    DataMgr::Instance().m_DataFish.Load();
    ShowCounts();
    frontPage->Show();
}

void SceneTown_Aquarium::ShowCounts() {
    const DataFish& fish = DataMgr::Instance().m_DataFish;
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        CurrentHaveFishesText[kind]->Set("× " + std::to_string(fish.GetFishCount(kind)));
    }
}

void SceneTown_Aquarium::OnHide() {
    CloseAquariumWin();
    TownPanel::OnHide();
}

void SceneTown_Aquarium::OpenAquariumWin() {
    frontPage->Hide();
    Window_InAquarium->Show();
}

void SceneTown_Aquarium::CloseAquariumWin() {
    Window_InAquarium->Hide();
    frontPage->Show();
    SoundMgr& sound = SoundMgr::Instance();
    // The town's music is started only if something else is playing, so closing an unopened window
    // doesn't start it over.
    if (!sound.CompareCurrentBGSound(eBG_SOUND::town)) sound.PlayBg(eBG_SOUND::town);
}
