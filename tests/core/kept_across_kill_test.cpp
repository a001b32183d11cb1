#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

/// Something the screen gives, played through its real buttons up to the moment it shows, and then power lost.
struct Kept {
    const char* name;
    /// Store lines before the start.
    std::string setUp;
    /// Up to the moment the screen shows what was given.
    std::string play;
    std::string end;
    /// What the store holds once the power is gone, and what a later start shows of it.
    std::string expect;
};

/// From the main screen into a town building, past its entry story if one plays.
std::string Visit(const char* building) {
    return std::string("tap tab_town\nwait 0.5\ntap map_") + building +
           "\ntap enterMenu/btn_yes\nwait 0.5\nif shown townCartoon/btn_skip tap townCartoon/btn_skip\n";
}

/// A company owned at its start price, at its first invest level.
const char* const OWNED_COMPANY =
    "set wealthCompanyState0 int 1\nset wealthCompanyCurrentCost0 double 2e13\nset investLevel0 int 1\n";

const std::vector<Kept>& Rows() {
    static const std::vector<Kept> rows{
        // A wait ended for mana: the payment and the wait's end are one trade.
        {"ParkingWaitSkippedForMana", "set carState0 int 1\nset mana int 1",
         Visit("ParkingLot") +
             "tap btn_parking\nwait 1\ntap m_TopBackBar/btn_close\ntap btn_parking\ntap btn_skipWithMana\n"
             "expect hidden btn_parking/m_lock",
         "kill", "expect key mana 0\nexpect key ParkingRemainTime \"\""},
        {"DrivingWaitSkippedForMana", "set carState0 int 1\nset mana int 1",
         Visit("ParkingLot") +
             "tap btn_drive\ntap m_TopBackBarFor_Drive/btn_close\ntap btn_drive\ntap btn_skipWithMana\n"
             "expect hidden btn_drive/m_lock_2",
         "kill", "expect key mana 0\nexpect key DrivingRemainTime \"\""},

        // Two ripe plots picked at once: each popup pays its own harvest, and each plot is sown again.
        {"TwoPlotsHarvestedTogether",
         "set openPlants1 int 1\nset currentTime0 int 7\nset currentTime1 int 7\nset isMenuDones16 bool false",
         Visit("farm") +
             "tap btn_farm\ntap plants0/btn_reward\ntap plants1/btn_reward\nwait 0.7\ntap btn_defaultPopupYes\n"
             "wait 0.3\ntap btn_defaultPopupYes\nexpect hidden defaultPopup",
         "kill", "expect key currentTime0 0\nexpect key currentTime1 0"},

        // The catch of a finished game; the aquarium opens only to a player who has a fish.
        {"FishingCatch", "",
         Visit("River") + "tap River/btn_PlayFishing\ntap fishingGame/btn_PlayFishing\n"
                          "repeat 2000 if shown btn_Cast tap btn_Cast\nexpect shown m_GetTotal",
         "kill", "start\ntap tab_town\nwait 0.5\ntap map_Aquarium\nexpect shown enterMenu/btn_yes"},

        // Leaving a game starts its replay wait; a power cut must not make it a free replay.
        {"ParkingWait", "set carState0 int 1",
         Visit("ParkingLot") + "tap btn_parking\nwait 1\ntap m_TopBackBar/btn_close", "kill",
         "start\n" + Visit("ParkingLot") + "expect shown btn_parking/m_lock"},
        {"DrivingWait", "set carState0 int 1",
         Visit("ParkingLot") + "tap btn_drive\ntap m_TopBackBarFor_Drive/btn_close", "kill",
         "start\n" + Visit("ParkingLot") + "expect shown btn_drive/m_lock_2"},

        {"GymAttendance", "", Visit("martialGym") + "tap btn_kick\nexpect text txt_attendNum 1", "kill",
         "expect key martialGymAttendNum 1"},
        // The item comes with a stat point.
        {"GymItem", "", Visit("martialGym") + "tap btn_kick\ntap btn_getItem\nexpect shown defaultPopup", "kill",
         "expect key martialGymAttendNum 1\nexpect key extraPoint 11"},

        {"GoldBuffAd", "", "tap btn_goldBuff\ntap btn_watchAd\nwait 5.5\nexpect text goldBuffPopup/txt_time 10:00",
         "kill", "expect key goldBuffAdCnt 1\nexpect key goldBuffTime 600"},
        // Its first second is counted as it shows.
        {"AutoTouchAd", "", "tap btn_autoTouch\nwait 5.5\nexpect text autoTouch/txt_time 10:00", "kill",
         "start\nexpect text autoTouch/txt_time 09:59"},

        {"CompanyBought", "set cash double 2.5e13", "tap tab_company\ntap company/0/image_buy\ntap btn_skip", "kill",
         "expect key cash 5e12\nexpect key wealthCompanyState0 1\nexpect key investLevel0 1"},
        {"CompanyInvestedIn", std::string(OWNED_COMPANY) + "set cash double 3e12",
         "tap tab_company\ntap company/0/btn_invest\nexpect text company/0/txt_title Lv 2", "kill",
         "expect key cash 1e12\nexpect key investLevel0 2\nexpect key wealthCompanyCurrentCost0 2.2e13"},
        {"CompanySold", std::string(OWNED_COMPANY) + "set cash double 0",
         "tap tab_company\ntap company/0/image_buy\nexpect shown company/0/image_cool", "kill",
         "expect key cash 2e13\nexpect key wealthCompanyState0 2\nexpect key investLevel0 0"},
        {"CountryTaxCollected", "set totalTax double 1000",
         "tap tab_country\ntap btn_getTax\ntap btn_countryPopupYes1\nexpect text defaultPopup 1K", "kill",
         "expect key cash 1000\nexpect key totalTax 0"},
        {"DonationHallUnlocked", "set cash double 1500000", "tap tab_town\nwait 0.5\ntap map_donate", "kill",
         "expect key cash 500000\nexpect key buyFood true"},

        {"MusicSwitchedOff", "", "tap btn_option\ntap btn_bgSound\nexpect text btn_bgSound Off", "kill",
         "expect key bgSoundOn false"},
        {"EffectsSwitchedOff", "", "tap btn_option\ntap btn_effectSound\nexpect text btn_effectSound Off", "kill",
         "expect key effectSoundOn false"},
    };
    return rows;
}

class KeptAcrossKillTest : public GameTest, public testing::WithParamInterface<Kept> {};

void PrintTo(const Kept& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace

TEST_P(KeptAcrossKillTest, WhatTheScreenHasGivenIsInTheStore) {
    const Kept& row = GetParam();
    StartAfterIntro(row.setUp);
    Play(row.play);
    Play(row.end);
    Play(row.expect);
}

INSTANTIATE_TEST_SUITE_P(Trades, KeptAcrossKillTest, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Kept>& info) { return std::string(info.param.name); });
