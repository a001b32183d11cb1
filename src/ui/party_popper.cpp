/*
 * Moves the pieces of paper by a formula of index and elapsed time, so no piece keeps a velocity
 * between frames.
 */
#include "ui/party_popper.h"

#include "ui/sound_mgr.h"

namespace {

constexpr float FLIGHT_SECONDS = 2;
constexpr float FADE_SECONDS = 0.5f;
constexpr float AIR_DRAG = 3.2f;
constexpr float FALL_SPEED = 250;

/// Scatters the pieces evenly over 0 to 1 without a draw from the game's generator.
float Scatter(int piece, float stride) {
    return std::fmod(piece * stride, 1.f);
}

void Place(Node& paper, int piece, float time) {
    // Odd pieces start at the right edge, even ones at the left, and both fly inwards.
    const float side = piece % 2 ? 1 : -1;
    const Vec2 from{side * CANVAS.x / 2, -200};
    const Vec2 reach{-side * Lerp(40.f, 520.f, Scatter(piece, 0.618f)), Lerp(420.f, 1020.f, Scatter(piece, 0.755f))};
    const float phase = piece + time * Lerp(7.f, 13.f, Scatter(piece, 0.57f));
    // Drag makes the throw level off, with 96% of it covered after one second, while the fall goes
    // on evenly.
    paper.position =
        from + reach * (1 - std::exp(-AIR_DRAG * time)) + Vec2{10 * std::sin(phase / 2), -FALL_SPEED * time};
    paper.pose.rotation = side * phase * 25;
    paper.pose.scale.y = 0.6f + 0.4f * std::cos(phase);
}

}  // namespace

void Celebrate() {
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::multi_win);
    PartyPopper::Instance().Burst();
}

void PartyPopper::Burst() {
    // Ends a flight still running, or two routines would move the same pieces.
    StopRoutines();
    GetNode().Show();
    Start(Fly());
}

Routine PartyPopper::Fly() {
    Node& node = GetNode();
    for (float time = 0; time < FLIGHT_SECONDS; time += FRAME_SECONDS) {
        for (int i = 0; i < std::ssize(node.Children()); ++i) Place(node.Child(i), i, time);
        // Full until the last half second; at 1.75 seconds it is 0.5.
        node.tint.a = std::min((FLIGHT_SECONDS - time) / FADE_SECONDS, 1.f);
        co_await NextFrame();
    }
    node.Hide();
}
