#include "bench/bench.h"
#include "core/records/data_car.h"
#include "platform/input/input.h"
#include "platform/widgets/button.h"
#include "town/parking_lot/parking_lot.h"
#include "town/scene_town.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// The parking game with all five cars bought, the first driven round and round with the pedal and the wheel held.
void OwnWorkDrivingInTheParkingLot(benchmark::State& state) {
    Player player;
    player.WithStore([](Store& store) {
        store.Set("introActive", true);
        for (int car = 0; car < DataCar::carLength; ++car) store.Set("carState" + std::to_string(car), 1);
    });
    player.Start();
    SceneTown& town = SceneTown::Instance();
    PopupMgr::Instance().AddPopup(town.GetNode());
    town.ChangeMenu(eTOWN_MENU::ParkingLot);
    auto& lot = *town.Panel(eTOWN_MENU::ParkingLot)->GetNode().Get<SceneTown_ParkingLot>();
    lot.btn_parking->onClick();
    Input::Instance().SetKey(Key::Up, true);
    Input::Instance().SetKey(Key::Left, true);
    player.Wait(1s);
    MeasureOwnWork(state, player);
}
BENCHMARK(OwnWorkDrivingInTheParkingLot)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
