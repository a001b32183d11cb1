/*
 * Saves and loads the town's own calendar, clock and progress first, then passes the call on to
 * the building records. Assign and Init go to those records alone. Saving also calls on the sky
 * scene when there is one, so it does more than write values.
 */
#include "core/records/data_town.h"

#include "platform/base/strings.h"
#include "town/scene_town_sky.h"
#include "town/venues/martial_gym.h"

namespace {

/// A visit can take the clock past the night's start, never this far.
constexpr Bounds<int> HOUR_BOUNDS{0, 48};
/// No test is held beyond the last one.
constexpr Bounds<int> BELT_BOUNDS{0, SceneTown_MartialGym::LAST_TEST_BELT + 1};

}  // namespace

// Every pass over the building records uses this list and its order, so a new record must be added
// here to be stored at all.
std::vector<BaseData*> DataTown::Children() {
    return {&dataDonate, &dataTodayLottery, &dataHouse, &dataBank,    &dataPcCafe,  &dataSleep,
            &dataMall,   &dataFarm,         &dataCar,   &datagameCar, &dataLocation};
}

void DataTown::Assign() {
    for (BaseData* child : Children()) child->Assign();
}

void DataTown::Init() {
    for (BaseData* child : Children()) child->Init();
}

void DataTown::Save() {
    SaveTown();
    for (BaseData* child : Children()) child->Save();
}

void DataTown::Load() {
    LoadTown();
    for (BaseData* child : Children()) child->Load();
}

void DataTown::SaveTown() const {
    SaveInt("townTotalDay", townTotalDay);
    SaveInt("townCurrentDay", townCurrentDay);
    SaveInt("townCurrentTime", townCurrentTime);
    SaveInt("cafeRepeatNum", cafeRepeatNum);
    SaveInt("martialGymAttendNum", martialGymAttendNum);
    SaveInt("martialBelt", martialBelt);
    // The index is the building's eTOWN_MENU value, so reordering that enum would hand stored
    // visits to other buildings.
    for (int i = 0; i < TOWN_MENU_COUNT; ++i) SaveBool(Indexed("isMenuDones", i), isMenuDoneArr[i]);
    SaveFloat("parkGameBestScore", parkGameBestScore);
    SaveBool("firstInFarm", firstInFarm);
    // The test comes first so that a save can run while the sky scene does not exist.
    if (SceneTown_Sky::Exists()) SceneTown_Sky::Instance().RainOnTime();
}

void DataTown::LoadTown() {
    townTotalDay = LoadInt("townTotalDay", 1, {1, COUNT_BOUNDS.max});
    townCurrentDay = LoadInt("townCurrentDay", 0, {0, DAYS_IN_WEEK - 1});
    townCurrentTime = LoadInt("townCurrentTime", 8, HOUR_BOUNDS);
    cafeRepeatNum = LoadInt("cafeRepeatNum", 0, {0, MAX_CAFE_STAMPS});
    martialGymAttendNum = LoadInt("martialGymAttendNum", 0, COUNT_BOUNDS);
    martialBelt = LoadInt("martialBelt", 0, BELT_BOUNDS);
    for (int i = 0; i < TOWN_MENU_COUNT; ++i) isMenuDoneArr[i] = LoadBool(Indexed("isMenuDones", i), false);
    // A negative stored score becomes 0.
    parkGameBestScore = std::max(LoadFloat("parkGameBestScore", 0), 0.0f);
    firstInFarm = LoadBool("firstInFarm", false);
}
