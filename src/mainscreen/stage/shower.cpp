/*
 * Moves a fixed set of pictures through a masked box in an endless loop. Each piece's place is
 * worked out afresh from its index and the time since the box was shown, so no state is kept per
 * piece and every showing runs the same way.
 */
#include "mainscreen/stage/shower.h"

#include "ui/kit/kit.h"

namespace {

constexpr float SWAY = 14;

/// Spreads 0, 1, 2... evenly but irregularly between 0 and 1. Each irrational step gives another order.
float Scatter(int index, float step) {
    // With a step of the square root of 2, indices 0, 1 and 2 give about 0.41, 0.83 and 0.24.
    return std::fmod((index + 1) * step, 1.f);
}

class Shower : public Component {
public:
    explicit Shower(float speed) : speed(speed) {}

    void OnShow() override {
        seconds = 0;
        Place();
    }

    void Animate() override {
        seconds += FRAME_SECONDS;
        Place();
    }

private:
    void Place() {
        const Node& box = GetNode();
        for (int i = 0; i < std::ssize(box.Children()); ++i) {
            Node& piece = box.Child(i);
            // The path is longer than the box by one piece, so that a piece is wholly outside at
            // both ends and its jump back is hidden by the mask. A box 400 high with a piece of 32
            // gives 432, from 216 down to -216.
            const float way = box.size.y + piece.size.y;
            // Between 0.7 and 1.3 times the set speed, so 200 gives 140 to 260 units a second. The
            // sign is left out here and applied to the height below.
            const float pace = std::abs(speed) * (0.7f + 0.6f * Scatter(i, std::numbers::sqrt3_v<float>));
            // A piece waits outside the box for its turn, so the shower sets in instead of being there at once.
            const float gone = std::max(seconds * pace - way * Scatter(i, std::numbers::sqrt2_v<float>), 0.f);
            piece.position = {
                (Scatter(i, std::numbers::phi_v<float>) - 0.5f) * box.size.x + SWAY * std::sin(3 * seconds + i),
                (way / 2 - std::fmod(gone, way)) * (speed < 0 ? -1 : 1)};
        }
    }

    float speed;
    float seconds = 0;
};

}  // namespace

Node& BuildShower(Node& parent, std::string name, const ShowerSpec& spec) {
    Node& box = kit::Group(parent, std::move(name), {spec.at, spec.size});
    box.masks = true;
    for (int i = 0; i < spec.count; ++i) {
        const float size = spec.pieceSize * (i % 3 == 0 ? 0.7f : 1);
        // The art list must hold at least one sprite when there are pieces to make, because its
        // size is the divisor.
        kit::Picture(box, "piece", {.size = {size, size}, .art = spec.art[i % spec.art.size()]});
    }
    box.Add<Shower>(spec.speed);
    return box;
}

Node& BuildConfetti(Node& parent, Vec2 at, Vec2 size, float speed) {
    const std::vector<Sprite> art{"show/party#streamer", "show/party#star", "show/party#slip", "show/party#ring",
                                  "show/party#note"};
    return BuildShower(parent, "confetti", {.at = at, .size = size, .art = art, .count = 34, .speed = speed});
}
