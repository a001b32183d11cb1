/*
 * Measures the game's own work per frame during a drive. The store opens the car and the road
 * beforehand, and the run is then reached by tapping through the menus as a player would, each tap
 * opening the way to the next.
 */
#include "bench/bench.h"
#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "platform/input/input.h"
#include "playtest/nodes.h"
#include "town/scene_town.h"
#include "ui/popups/popup_mgr.h"

namespace {

void Tap(Player& player, std::string_view query) {
    player.Touch(Reach(ShownNode(query)).value());
    // Gives the game time to respond before the next button is looked for.
    player.Wait(100ms);
}

/// The last road at full traffic, the finger weaving the car across the lanes; its hearts are kept full so that the run
/// goes on through every crash.
void OwnWorkDrivingTheLastRoad(benchmark::State& state) {
    Player player;
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        store.Set("carState1", 1);
        store.Set("LocationOpenState9", 1);
    });
    player.Start();
    SceneTown& town = SceneTown::Instance();
    PopupMgr::Instance().AddPopup(town.GetNode());
    town.ChangeMenu(eTOWN_MENU::ParkingLot);
    for (const char* button :
         {"btn_drive", "car1/btn_carSelect", "_btn_carSelectPopupYes", "location9/btn_select", "_btn_driveStartYes"}) {
        Tap(player, button);
    }
    auto& run = *Matches("ParkingLot/DriveGame").at(0)->Get<DriveGameMgr>()->_driveInGame;
    player.Wait(6s);

    constexpr int FINGER = 2;
    // The finger stays down for the whole run; later frames only move it.
    Input::Instance().Press(FINGER, {0, -400});
    int frame = 0;
    MeasureOwnWork(state, player, [&] {
        run._carCtrl->_HeartCount = carCtrl::HEARTS;
        // The sign uses the count before it is raised, the distance the count after: x climbs from
        // 4 to 176, drops to 0 on the 45th frame, then does the same on the negative side.
        const float x = static_cast<float>((frame++ % 90 < 45 ? 1 : -1) * 4);
        Input::Instance().Move(FINGER, Vec2{x * static_cast<float>(frame % 45), -400});
    });
    state.counters["km"] = run._CurrentDisTance_D;
}
BENCHMARK(OwnWorkDrivingTheLastRoad)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
