/*
 * Builds the window for the capsule's reveal, hidden until it is asked for: a dark wash over the
 * whole canvas, rays and confetti, then the ball, then the claw on its cable. The capsule
 * component is given pointers to the parts that it moves.
 */
#include "mainscreen/doll/capsule.h"
#include "mainscreen/stage/shower.h"
#include "ui/kit/kit.h"

Capsule& BuildCapsule(Node& overlays) {
    constexpr Vec2 BALL{340, 340};
    Node& window = kit::Group(overlays, "dollAnimPopup", {.size = CANVAS, .shown = false});
    window.hittable = true;
    window.Add<Wash>(theme::INK.WithAlpha(0.9f));
    kit::Picture(window, "rays", {.size = {680, 680}, .art = "claw/machine#rays"});
    BuildConfetti(window, {}, CANVAS, 800);

    auto& capsule = window.Add<Capsule>();
    Node& load = kit::Group(window, "load");
    capsule.ball = &kit::Group(load, "ball");
    // Added before the two halves so that they cover it while the ball is shut; at 270 it also
    // fits within their 340.
    capsule.prize = &kit::Picture(*capsule.ball, "prize", {.size = {270, 270}});
    capsule.bottom = &kit::Picture(*capsule.ball, "bottom", {.size = BALL, .art = "claw/machine#bottom"}).GetNode();
    capsule.top = &kit::Picture(*capsule.ball, "top", {.size = BALL, .art = "claw/machine#top"}).GetNode();

    Node& claw = kit::Group(load, "claw");
    kit::Group(claw, "cable", {.at = {0, 620}, .size = {16, 660}}).Add<Wash>(theme::LILAC);
    kit::Picture(claw, "grip", {.at = {0, 130}, .size = {420, 420}, .art = "claw/machine#claw"});
    window.Add<Animator>("claw#draw");
    return capsule;
}
