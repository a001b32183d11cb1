#include "minigames/parking/parking_game.h"

#include "minigames/parking/alpha_box.h"
#include "minigames/parking/parking_car.h"

#include <cmath>
#include <numbers>
#include <set>

#include "core/data_mgr.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "town/town_visit.h"
#include "ui/sound_mgr.h"

namespace {

/// The lane's middle, on the canvas.
constexpr float LANE_Y = -28;

/// A player who watches the screen and drives with the arrow keys.
class ParkingGameTest : public TownVisitTest {
protected:
    static DataGameCar& Record() { return DataMgr::Instance().town.datagameCar; }

    /// Into the parking game with these cars bought.
    void Open(std::initializer_list<int> cars, std::string_view setUp = "") {
        std::string lines(setUp);
        for (int car : cars) lines += "\nset carState" + std::to_string(car) + " int 1";
        StartInTown(lines);
        Enter("ParkingLot");
        Play("tap btn_parking\nexpect shown m_ParkingGame/controls");
    }

    /// The car that waits at the start, in the middle of the lane.
    static Node& Car() {
        for (int id = 0; id < ParkingGameUI::CarLength; ++id) {
            for (Node* car : Matches("m_parkingcar" + std::to_string(id))) {
                const Vec2 at = car->WorldPosition();
                if (car->IsShown() && std::hypot(at.x, at.y - LANE_Y) < 1) return *car;
            }
        }
        throw PlayError("no car at the start");
    }

    static bool Showing(std::string_view query) {
        for (Node* node : Matches(query)) {
            if (node->IsShown()) return true;
        }
        return false;
    }

    void Keys(bool up, bool down, bool left, bool right) {
        Input& input = Input::Instance();
        input.SetKey(Key::Up, up);
        input.SetKey(Key::Down, down);
        input.SetKey(Key::Left, left);
        input.SetKey(Key::Right, right);
        player.Wait(FRAME);
    }

    /// One frame of steering the car's way of travel (1 forward, -1 back) towards a point, at about a walking pace.
    void Steer(Node& car, int motion, Vec2 target) {
        const float radians = car.rotation * std::numbers::pi_v<float> / 180;
        const Vec2 way = Vec2{-std::sin(radians), std::cos(radians)} * static_cast<float>(motion);
        const Vec2 at = car.WorldPosition();
        const Vec2 to = target - at;
        const float error =
            std::atan2(way.x * to.y - way.y * to.x, way.x * to.x + way.y * to.y) * 180 / std::numbers::pi_v<float>;
        const float speed = std::hypot(at.x - last.x, at.y - last.y) / FRAME_SECONDS;
        last = at;
        const bool pedal = speed < 120;
        Keys(motion > 0 && pedal, motion < 0 && pedal, error > 3, error < -3);
    }

    /// Backs away from the lit slot's row to the far side of the lane, then comes at the slot head on, following the
    /// line through its middle. Returns the seconds it took.
    float ParkOne() {
        Node& car = Car();
        last = car.WorldPosition();
        const Vec2 slot = ShownNode("m_alphaBox/marker").WorldPosition();
        const int row = slot.y > LANE_Y ? 1 : -1;
        const float farSide = LANE_Y - static_cast<float>(row) * 120;
        int frames = 0;
        while (std::abs(car.WorldPosition().y - farSide) > 12 && frames++ < 600) {
            Steer(car, -row, {car.WorldPosition().x, farSide});
        }
        while (Showing("m_alphaBox/marker") && frames++ < 60 * 62) {
            Steer(car, row, {slot.x, car.WorldPosition().y + static_cast<float>(row) * 110});
        }
        Keys(false, false, false, false);
        return static_cast<float>(frames) * FRAME_SECONDS;
    }

    Vec2 last;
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
