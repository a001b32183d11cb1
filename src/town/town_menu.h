#pragma once

#include <array>
#include <string_view>

/// The town's buildings. The numbers are part of the save's keys, and some equal story kinds.
enum class eTOWN_MENU {
    house,
    donate,
    todayAcademy,
    todayLottery,
    fortune,
    bank,
    pcCafe,
    park,
    airport,
    superMarket,
    cafe,
    theater,
    hospital,
    martialGym,
    library,
    mall,
    farm,
    River,
    School,
    Aquarium,
    CarShowroom,
    ParkingLot,
    Ssah,
};
inline constexpr int TOWN_MENU_COUNT = 23;

/// Also the name of its picture and of its button on the map.
constexpr std::string_view NameOf(eTOWN_MENU menu) {
    constexpr std::array<std::string_view, TOWN_MENU_COUNT> NAMES{
        "house",   "donate",      "todayAcademy", "todayLottery", "fortune",     "bank",       "pcCafe",  "park",
        "airport", "superMarket", "cafe",         "theater",      "hospital",    "martialGym", "library", "mall",
        "farm",    "River",       "School",       "Aquarium",     "CarShowroom", "ParkingLot", "Ssah"};
    return NAMES[static_cast<int>(menu)];
}
