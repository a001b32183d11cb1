#include "minigames/parking/parking_game.h"

#include "minigames/parking/alpha_box.h"
#include "minigames/parking/parking_car.h"

#include <map>
#include <set>

#include "core/data_mgr.h"
#include "minigames/park_bot.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "town/town_visit.h"
#include "ui/sound_mgr.h"

namespace {

constexpr float LANE_Y = ParkBot::LANE_Y;

class ParkingGameTest : public TownVisitTest {
protected:
    static DataGameCar& Record() { return DataMgr::Instance().town.datagameCar; }

    /// Into the parking game with these cars bought.
    void Open(std::initializer_list<int> cars, std::string_view setUp = "") {
        EnterLot(cars, setUp);
        Play("tap btn_parking\nexpect shown m_ParkingGame/controls");
    }

    /// Into the car park with these cars bought.
    void EnterLot(std::initializer_list<int> cars, std::string_view setUp) {
        std::string lines(setUp);
        for (int car : cars) lines += "\nset carState" + std::to_string(car) + " int 1";
        StartInTown(lines);
        Enter("ParkingLot");
    }

    static Node& Car() { return ParkBot::CarAtStart(); }

    void Keys(bool up, bool down, bool left, bool right) {
        Input& input = Input::Instance();
        input.SetKey(Key::Up, up);
        input.SetKey(Key::Down, down);
        input.SetKey(Key::Left, left);
        input.SetKey(Key::Right, right);
        player.Wait(FRAME);
    }

    /// Parks the car at the start with the arrow keys. Returns the seconds it took.
    float ParkOne() { return ParkBot(player, ParkBot::Hands::Keys).Park(); }
};

}  // namespace

// The car moves in every frame, although the physics steps that push it are longer than frames.
TEST_F(ParkingGameTest, TheCarGlidesFromFrameToFrame) {
    Open({0});
    Node& car = Car();
    Keys(true, false, false, false);
    player.Wait(300ms);
    ExpectGlides(
        "the car", [&car] { return car.WorldPosition().y; }, 8);
}

TEST_F(ParkingGameTest, AKeyboardPlayerParksFiveCarsEachWithinItsMinute) {
    Open({0, 1, 2, 3, 4});
    EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::Parking));
    Play("expect text m_ParkingGame/txt_keysHint arrow keys drive too");
    std::set<float> slots;
    for (int car = 1; car <= 5; ++car) {
        slots.insert(ShownNode("m_alphaBox/marker").WorldPosition().x * 10 +
                     ShownNode("m_alphaBox/marker").WorldPosition().y);
        const float seconds = ParkOne();
        EXPECT_LT(seconds, 60) << "car " << car;
        if (car < 5) Play("expect text defaultPopup_2 " + std::to_string(car) + " parked\ntap btn_defaultPopup_2Yes");
    }
    Play("expect text GameFinishPopup Every car parked");
    EXPECT_EQ(slots.size(), 5U) << "no slot is lit twice in a game";
    EXPECT_GT(Record().Bestscore, 5 * 50);
    Play("tap GameFinishPopup/btn_leave\nwait 0.5\nexpect shown map_ParkingLot\nexpect hidden ParkingLot");
}

// Every one of the ten slots can be driven into: the cars after the first of each game are sent to slots not
// parked in yet, and another game is bought until all ten have been.
TEST_F(ParkingGameTest, EverySlotCanBeParkedIn) {
    Open({0, 1, 2, 3, 4}, "set mana int 5");
    AlphaBox& blinker = *ShownNode("m_alphaBox").Get<AlphaBox>();
    std::set<int> parked;
    for (int game = 0; game < 5 && parked.size() < AlphaBox::AlphaBoxCount; ++game) {
        if (game > 0) Play("tap GameFinishPopup/btn_restartWithMana\nexpect hidden GameFinishPopup");
        for (int car = 1; car <= 5; ++car) {
            parked.insert(blinker._currentidx);
            std::ranges::stable_partition(blinker.c_idx, [&](int slot) { return !parked.contains(slot); });
            EXPECT_LT(ParkOne(), 60) << "slot " << blinker._currentidx;
            if (car < 5) Play("tap btn_defaultPopup_2Yes");
        }
        Play("expect text GameFinishPopup Every car parked");
    }
    EXPECT_EQ(parked.size(), 10U);
}

// A mouse, or one finger, holds one button at a time, and used to turn the car only while a pedal was held: such a
// player could reach only the two bays straight ahead of the start. Game after game, with the lit bays of another seed
// each, the player parks every car, and the games light every bay.
TEST_F(ParkingGameTest, APlayerWithOnePointerParksEveryCarOfAFiveCarGame) {
    EnterLot({0, 1, 2, 3, 4}, "set mana int 9");
    std::set<int> lit;
    for (const uint32_t seed : {3, 17, 41, 90}) {
        Random::Seed(seed);
        Play(lit.empty() ? "tap btn_parking" : "tap GameFinishPopup/btn_restartWithMana");
        const AlphaBox& blinker = *ShownNode("m_alphaBox").Get<AlphaBox>();
        for (int car = 1; car <= 5; ++car) {
            lit.insert(blinker._currentidx);
            EXPECT_LT(ParkBot(player, ParkBot::Hands::OnePointer).Park(), 60)
                << "seed " << seed << ", bay " << blinker._currentidx;
            if (car < 5) Play("tap btn_defaultPopup_2Yes");
        }
        Play("expect text GameFinishPopup Every car parked");
    }
    EXPECT_EQ(lit.size(), 10U);
}

TEST_F(ParkingGameTest, APlayerWhoDoesNothingLosesWhenTheMinuteIsUp) {
    Open({2}, "set bestscore int 5");
    Play("expect text m_timer 60 s\nwait 30\nexpect text m_timer 30 s\nexpect hidden GameFinishPopup");
    Play("wait 30.2\nexpect text GameFinishPopup Not this time\nexpect text GameFinishPopup Time score: 0");
    Play("expect hidden m_ParkingGame/controls\nexpect key bestscore 5");
}

// A new best used to wait for the next autosave, so that losing power at the result took it back.
TEST_F(ParkingGameTest, ANewBestIsSavedByTheTimeTheResultShowsIt) {
    Open({1}, "set bestscore int 5");
    ParkOne();
    Play("expect text GameFinishPopup Every car parked");
    const int best = Record().Bestscore;
    EXPECT_GT(best, 5);
    Play("kill\nexpect key bestscore " + std::to_string(best));
}

// A lost game used to leave its car live, and the thaw of a crash just before brought the controls back, so the car
// could still be parked.
TEST_F(ParkingGameTest, ALostGameTakesNoInputAndParksNothing) {
    Open({0, 4});
    ParkingGameUI& game = *ShownNode("m_ParkingGame").Get<ParkingGameUI>();
    Node& car = Car();
    ParkingCarCtrl& ctrl = *car.Get<ParkingCarCtrl>();
    game.OnCrash(ctrl);
    Play("expect text txt_heart 2\nexpect hidden m_ParkingGame/controls\nwait 1");
    // Within the freeze a crash does not count, and the arrow keys are as dead as the buttons.
    game.OnCrash(ctrl);
    player.PressKey(Key::Up, 30 * FRAME);
    EXPECT_EQ(car.WorldPosition().y, LANE_Y);
    Play("expect text txt_heart 2\nwait 1.1\nexpect shown m_ParkingGame/controls");
    game.OnCrash(ctrl);
    Play("wait 2.1");
    game.OnCrash(ctrl);
    Play("expect text txt_heart 0\nexpect text GameFinishPopup Not this time\nwait 3");
    Play("expect hidden m_ParkingGame/controls");
    player.PressKey(Key::Up, 30 * FRAME);
    EXPECT_EQ(car.WorldPosition().y, LANE_Y);
    game.OnSlot(ctrl, game.m_alphaBox->_currentidx);
    Play("expect hidden defaultPopup_2\nexpect text GameFinishPopup Not this time");
    EXPECT_EQ(game._succeedCarCount, 0);
}

TEST_F(ParkingGameTest, TheResultOffersAnotherGameForAManaAndLeavingStartsTheWait) {
    Open({1}, "set mana int 1");
    ParkOne();
    Play("expect text GameFinishPopup Every car parked\nexpect text GameFinishPopup = ");
    EXPECT_TRUE(Record().ParkingRemainTime.empty());
    Play("tap GameFinishPopup/btn_restartWithMana\nexpect hidden GameFinishPopup");
    Play("expect key mana 0\nexpect text m_timer 60 s\nexpect shown m_ParkingGame/controls\nwait 61");
    Play("tap GameFinishPopup/btn_restartWithMana\nexpect text defaultPopup mana\ntap btn_defaultPopupYes");
    Play("expect shown GameFinishPopup\ntap GameFinishPopup/btn_leave\nwait 0.3\nexpect hidden ParkingLot");
    Enter("ParkingLot");
    Play("expect shown btn_parking/m_lock");
}

TEST_F(ParkingGameTest, TheButtonsDriveWhileHeldAndTheWheelTurnsOnlyOnTheMove) {
    Open({3});
    Node& car = Car();
    Play("hold btn_left 0.5");
    EXPECT_EQ(car.rotation, 0);
    Play("hold btn_backward 0.5");
    const float backed = car.WorldPosition().y;
    EXPECT_LT(backed, LANE_Y - 20);
    Play("wait 1");
    EXPECT_NEAR(car.WorldPosition().y, backed, 40) << "it stops soon after the pedal is let go";
    Input::Instance().SetKey(Key::Right, true);
    Play("hold btn_forward 0.5");
    Input::Instance().SetKey(Key::Right, false);
    EXPECT_LT(car.rotation, -20);
}

// Fingers on the buttons, through the real hit test, and then what the car does in the next half second: how far it
// goes up the screen and how far it turns to the left. A wheel held alone drives the way the last pedal did; held with
// a pedal it only steers, and the car stops once the pedal is let go.
TEST_F(ParkingGameTest, AWheelHeldAloneKeepsTheCarGoingTheWayOfTheLastPedal) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> fingers;
        /// Units up the screen, and degrees turned to the left.
        float upFrom, upTo, turnFrom, turnTo;
    };
    // A finger with a button goes down on it, one without lifts; each step holds for a fifth of a second.
    const Case cases[] = {
        {"one pointer, forward then the left wheel", {{1, "btn_forward"}, {1, ""}, {1, "btn_left"}}, 40, 300, 20, 90},
        {"one pointer, back then the right wheel",
         {{1, "btn_backward"}, {1, ""}, {1, "btn_right"}},
         -300,
         -40,
         -90,
         -20},
        {"one pointer, a wheel before any pedal", {{1, "btn_left"}}, -1, 1, -1, 1},
        {"two fingers, the pedal let go first", {{1, "btn_forward"}, {2, "btn_left"}, {1, ""}}, -1, 10, -1, 1},
        {"two fingers, the wheel first", {{2, "btn_right"}, {1, "btn_backward"}, {1, ""}}, -10, 1, -1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Open({2});
        std::map<int, Vec2> down;
        for (const auto& [finger, button] : row.fingers) {
            if (*button != 0) {
                down[finger] = *Reach(ShownNode(button));
                Input::Instance().Press(finger, down[finger]);
            } else {
                Input::Instance().Release(finger, down[finger]);
            }
            Play("wait 0.2");
        }
        Node& car = ShownNode("m_parkingcar2");
        const Vec2 at = car.WorldPosition();
        const float heading = car.rotation;
        Play("wait 0.5");
        const float up = car.WorldPosition().y - at.y;
        const float turn = car.rotation - heading;
        EXPECT_TRUE(up >= row.upFrom && up <= row.upTo) << "up " << up;
        EXPECT_TRUE(turn >= row.turnFrom && turn <= row.turnTo) << "turned " << turn;
        player.Quit();
    }
}

// The wheel turns a car that sets off from rest only as it gathers speed, so it does not spin on the spot.
TEST_F(ParkingGameTest, TheWheelTurnsMoreAsTheCarGathersSpeed) {
    Open({3});
    Node& car = Car();
    for (int frame = 0; frame < 6; ++frame) Keys(true, false, false, true);
    const float setOff = car.rotation;
    for (int frame = 0; frame < 6; ++frame) Keys(true, false, false, true);
    Keys(false, false, false, false);
    EXPECT_LT(setOff, 0);
    EXPECT_LT(car.rotation - setOff, 2 * setOff);
}

namespace {

class ParkingTextsTest : public ParkingGameTest, public testing::WithParamInterface<const char*> {};

}  // namespace

// The popups between cars and at the end, the wait and the note about mana fit their texts in every language.
TEST_P(ParkingTextsTest, EveryPopupOfAGameFitsItsTexts) {
    Open({0, 2, 4}, "set language string " + std::string(GetParam()) + "\nset mana int 0\nset bestscore int 999");
    ParkOne();
    Play("wait 0.5\nexpect shown defaultPopup_2\ntap btn_defaultPopup_2Yes");
    ParkOne();
    Play("wait 0.5\ntap btn_defaultPopup_2Yes\nwait 61\nexpect shown GameFinishPopup");
    Play("tap GameFinishPopup/btn_restartWithMana\nwait 0.5\nexpect shown defaultPopup\ntap btn_defaultPopupYes");
    Play("tap GameFinishPopup/btn_leave\nwait 0.5");
    Enter("ParkingLot");
    Play("tap btn_parking\nwait 0.5\nexpect shown m_RemainTimeParking\ntap btn_skipWithMana\nwait 0.5");
    Play("expect shown defaultPopup");
}

INSTANTIATE_TEST_SUITE_P(, ParkingTextsTest, testing::Values("en", "ko", "ja", "zh-Hans", "zh-Hant"));
