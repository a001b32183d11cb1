/*
 * Puts together the scenes that the engine is given. The game scene is built in a fixed order:
 * first the managers, then the interface, whose builders reach managers through their static
 * instances. Within the interface the main screen comes first, then the town and its buildings,
 * then the bar and the popups. Each builder returns its component, and the links between
 * components are set here.
 */
#include "app/scenes.h"

#include "collections/cartoons/popup_cartoon.h"
#include "core/data_mgr.h"
#include "core/debug_btn.h"
#include "core/game_mgr.h"
#include "core/loading_scene.h"
#include "mainscreen/scene_main.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/driving_layout.h"
#include "services/account/account_mgr.h"
#include "services/ads/house_ad.h"
#include "services/clock/server_timer.h"
#include "town/bank/bank.h"
#include "town/car_showroom/scene_town_car_showroom.h"
#include "town/donate/donate.h"
#include "town/farm/scene_town_farm.h"
#include "town/house/scene_town_house.h"
#include "town/lottery/today_lottery.h"
#include "town/mall/scene_town_mall.h"
#include "town/parking_lot/parking_lot.h"
#include "town/river/river.h"
#include "town/scene_town.h"
#include "town/venues/venues.h"
#include "ui/bottom_bar.h"
#include "ui/drag_threshold.h"
#include "ui/input_mgr.h"
#include "ui/party_popper.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"
#include "ui/save_notice.h"
#include "ui/sound_mgr.h"
#include "ui/title_bar.h"
#include "ui/ui_mgr.h"

namespace {

void AddManagers(Node& managers) {
    managers.Add<GameMgr>();
    managers.Add<CartoonMgr>();
    managers.Add<DataMgr>().admob = &KeepAdmobAds();
    managers.Add<SoundMgr>();
    managers.Add<InputMgr>();
    managers.Add<DragThreshold>();
    KeepServerTimer();
}

/// Each building's panel, under the town's.
void BuildTownBuildings(SceneTown& town, Node& overlays) {
    town.SetPanel(eTOWN_MENU::house, BuildHouse(*town.menuParent));
    town.SetPanel(eTOWN_MENU::donate, BuildDonate(*town.menuParent));
    town.SetPanel(eTOWN_MENU::todayLottery, BuildTodayLottery(*town.menuParent));
    town.SetPanel(eTOWN_MENU::bank, BuildBank(*town.menuParent, overlays));
    town.SetPanel(eTOWN_MENU::mall, BuildMall(*town.menuParent));
    town.SetPanel(eTOWN_MENU::CarShowroom, BuildCarShowroom(*town.menuParent));
    town.SetPanel(eTOWN_MENU::farm, BuildFarm(*town.menuParent));
    SceneTown_ParkingLot& parkingLot = BuildParkingLot(*town.menuParent, overlays, town.menuTitleBar->GetNode());
    // The drive game is built inside the parking lot's own area, so the lot has to exist before
    // the game can be plugged into it.
    parkingLot.Plug(BuildDriveGame(parkingLot.driveArea));
    town.SetPanel(eTOWN_MENU::ParkingLot, parkingLot);
    BuildVenues(town);
    BuildRiver(town);
}

void BuildInterface(Node& node, bool dev) {
    auto& ui = node.Add<UIMgr>();
    Node& screens = node.AddChild("screens");
    Node& overlays = node.AddChild("overlays");
    overlays.Add<PopupMgr>();

    // UIMgr holds plain pointers to the screens, filled in one by one as they are built; until its
    // line has run, a pointer is not set for the builders that follow.
    ui.sceneMain = &BuildSceneMain(ui, screens);
    SceneTown& town = BuildSceneTown(screens, overlays);
    BuildTownBuildings(town, overlays);
    ui.sceneTown = &town;
    ui.bottomBar = &BuildBottomBar(screens, overlays);
    if (dev) BuildDebugPanel(screens);
    ui.popup = &BuildPopups(overlays);
    BuildAccount(overlays);
    // Needs the CartoonMgr that AddManagers has created. The album's cards open their stories
    // through this pointer.
    CartoonMgr::Instance().popupCartoon = &BuildPopupCartoon(overlays);
    BuildPartyPopper(node);
    BuildSaveNotice(node);
}

void BuildGameScene(Node& root, bool dev) {
    root.Add<GameFrameWork>();
    AddManagers(root.AddChild("managers"));
    BuildInterface(root.AddChild("ui"), dev);
}

}  // namespace

std::vector<Scene::Builder> GameScenes(bool dev) {
    // Index 0 is the loading scene and index 1 the game. `dev` is captured by value because the
    // builder runs after this function has returned.
    return {BuildLoadingScene, [dev](Node& root) { BuildGameScene(root, dev); }};
}
