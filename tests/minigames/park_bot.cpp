#include "minigames/park_bot.h"

#include <cmath>
#include <numbers>

#include "platform/input/input.h"
#include "platform/scene/game_time.h"

namespace {

constexpr int FINGER = 4;
constexpr int CARS = 5;
/// Faster than this, in units a second, the player lets the pedal go.
constexpr float PACE = 120;
/// Degrees off the way to go before the player steers.
constexpr float AIM = 3;

bool Showing(std::string_view query) {
    for (Node* node : Matches(query)) {
        if (node->IsShown()) return true;
    }
    return false;
}

}  // namespace

Node& ParkBot::CarAtStart() {
    for (int id = 0; id < CARS; ++id) {
        for (Node* car : Matches("m_parkingcar" + std::to_string(id))) {
            const Vec2 at = car->WorldPosition();
            if (car->IsShown() && std::hypot(at.x, at.y - LANE_Y) < 1) return *car;
        }
    }
    throw PlayError("no car at the start");
}

float ParkBot::Park() {
    Node& car = CarAtStart();
    last = car.WorldPosition();
    lastPedal = 0;
    const Vec2 slot = ShownNode("m_alphaBox/marker").WorldPosition();
    const int row = slot.y > LANE_Y ? 1 : -1;
    const float farSide = LANE_Y - static_cast<float>(row) * 120;
    int frames = 0;
    while (std::abs(car.WorldPosition().y - farSide) > 12 && frames++ < 600) {
        Drive(Steer(car, -row, {car.WorldPosition().x, farSide}));
    }
    while (Showing("m_alphaBox/marker") && frames++ < 60 * 62) {
        Drive(Steer(car, row, {slot.x, car.WorldPosition().y + static_cast<float>(row) * 110}));
    }
    Drive({});
    return static_cast<float>(frames) * FRAME_SECONDS;
}

ParkBot::Wish ParkBot::Steer(const Node& car, int motion, Vec2 target) {
    const float radians = car.rotation * std::numbers::pi_v<float> / 180;
    const Vec2 way = Vec2{-std::sin(radians), std::cos(radians)} * static_cast<float>(motion);
    const Vec2 at = car.WorldPosition();
    const Vec2 to = target - at;
    const float error =
        std::atan2(way.x * to.y - way.y * to.x, way.x * to.x + way.y * to.y) * 180 / std::numbers::pi_v<float>;
    const float speed = std::hypot(at.x - last.x, at.y - last.y) / FRAME_SECONDS;
    last = at;
    return {speed < PACE ? motion : 0, error > AIM ? 1 : error < -AIM ? -1 : 0};
}

void ParkBot::Drive(Wish wish) {
    hands == Hands::Keys ? Keys(wish) : Point(wish);
    player.Wait(FRAME);
}

void ParkBot::Keys(Wish wish) {
    Input& input = Input::Instance();
    input.SetKey(Key::Up, wish.pedal > 0);
    input.SetKey(Key::Down, wish.pedal < 0);
    input.SetKey(Key::Left, wish.wheel > 0);
    input.SetKey(Key::Right, wish.wheel < 0);
}

// A wheel held alone drives the way the last pedal did, so to steer the player first presses the pedal for the way
// it means to go, then moves to the wheel. Going from one button to another takes a lift and a press.
void ParkBot::Point(Wish wish) {
    std::string button;
    if (wish.pedal != 0) {
        const std::string pedal = wish.pedal > 0 ? "btn_forward" : "btn_backward";
        const std::string wheel = wish.wheel > 0 ? "btn_left" : "btn_right";
        button = wish.wheel != 0 && lastPedal == wish.pedal ? wheel : pedal;
    }
    if (!Showing("m_ParkingGame/controls")) button.clear();
    if (button == held) return;
    Lift();
    if (button.empty()) return;
    const std::optional<Vec2> point = Reach(ShownNode(button));
    if (!point) throw PlayError(button + " is out of reach");
    Input::Instance().Press(FINGER, *point);
    held = button;
    heldAt = *point;
    if (button == "btn_forward" || button == "btn_backward") lastPedal = wish.pedal;
}

void ParkBot::Lift() {
    if (held.empty()) return;
    Input::Instance().Release(FINGER, heldAt);
    held.clear();
}
