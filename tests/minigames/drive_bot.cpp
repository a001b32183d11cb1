#include "minigames/drive_bot.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace {

constexpr int FINGER = 3;
constexpr std::array<float, 3> LANE_X{-140, 0, 140};
constexpr float LANE_HALF = 70;
/// A finger moves at most this far a frame.
constexpr float FINGER_STEP = 36;
/// Clear this far ahead, a lane is as good as empty.
constexpr float FAR = 1400;

bool Overlaps(const Rect& rect, float left, float right) {
    return rect.max.x > left && rect.min.x < right;
}

}  // namespace

std::vector<DriveBot::Lane> DriveBot::Lanes(const Rect& car) const {
    std::vector<Lane> lanes;
    for (float x : LANE_X) lanes.push_back({x, FAR});
    ForEachShown([&](Node& node) {
        if (node.tag != "Car") return;
        const Rect other = node.CanvasRect();
        // Traffic behind the car is no threat; beside it, it blocks a move into its lane.
        if (other.max.y < car.min.y + 10) return;
        for (Lane& lane : lanes) {
            if (!Overlaps(other, lane.x - LANE_HALF + 8, lane.x + LANE_HALF - 8)) continue;
            lane.clear = std::min(lane.clear, std::max(0.f, other.min.y - car.max.y));
        }
    });
    return lanes;
}

bool DriveBot::CoinsIn(float x) const {
    bool found = false;
    ForEachShown([&](Node& node) {
        if (node.tag == "Coin" && std::abs(node.CanvasRect().Centre().x - x) < 30) found = true;
    });
    return found;
}

void DriveBot::Frame() {
    const std::vector<Node*> cars = Matches("_carCtrl");
    if (cars.empty() || !cars[0]->IsShown()) {
        Lift();
        return player.Wait(FRAME);
    }
    const Rect car = cars[0]->CanvasRect();
    const float carX = car.Centre().x;
    const auto lanes = Lanes(car);
    auto score = [&](const Lane& lane) {
        // Crossing a lane needs it clear beside the car too.
        for (const Lane& between : lanes) {
            const bool crossed = (between.x - carX) * (between.x - lane.x) < 0;
            if (crossed && between.clear < 40) return -1.f;
        }
        if (lane.clear < 40) return 0.f;
        // The middle lane leaves a way out on either side.
        return std::min(lane.clear, 900.f) + (CoinsIn(lane.x) ? 120.f : 0) + (lane.x == 0 ? 100.f : 0) -
               std::abs(lane.x - carX) * 0.3f;
    };
    const Lane* best = &lanes[0];
    for (const Lane& lane : lanes) {
        if (score(lane) > score(*best)) best = &lane;
    }
    target = best->x;

    if (!down) {
        Input::Instance().Press(FINGER, finger);
        down = true;
        return player.Wait(FRAME);
    }
    const float wanted = std::clamp((target - carX) / 1.2f, -FINGER_STEP, FINGER_STEP);
    finger.x += wanted;
    Input::Instance().Move(FINGER, finger);
    player.Wait(FRAME);
}

void DriveBot::Lift() {
    if (!down) return;
    Input::Instance().Release(FINGER, finger);
    down = false;
    finger = {0, -400};
}
