#include "minigames/parking/parking_game.h"

#include <cmath>
#include <cstdio>
#include <numbers>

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

TEST_F(ParkingGameTest, AKeyboardPlayerParksFiveCarsEachWithinItsMinute) {
    Open({0, 1, 2, 3, 4});
    EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::Parking));
    for (int car = 1; car <= 5; ++car) {
        const float seconds = ParkOne();
        EXPECT_LT(seconds, 60) << "car " << car;
        std::printf("car %d: %.1f s\n", car, seconds);
        if (car < 5) Play("expect text defaultPopup_2 " + std::to_string(car) + " parked\ntap btn_defaultPopup_2Yes");
    }
    Play("expect text GameFinishPopup Every car parked");
    EXPECT_GT(Record().Bestscore, 0);
    Play("tap GameFinishPopup/btn_leave\nwait 0.5\nexpect shown map_ParkingLot\nexpect hidden ParkingLot");
}
