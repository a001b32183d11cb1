/*
 * Builds the fever's parts in two places: the gauge and the party effect under the fever's own
 * node, and the lights among the stage's characters. The effect and the lights start hidden, and
 * SetFever shows and hides them together.
 */
#include "core/config.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/stage/shower.h"
#include "ui/kit/kit.h"

namespace {

/// It runs on behind the rounded corners of the bars above and below.
const kit::Box STAGE = kit::Band(theme::TOP_BAR_BOTTOM + 30, theme::MENU_TOP - 30);

Text& BuildBanner(Node& effect) {
    Node& banner = kit::Group(effect, "banner", {.at = {0, 414}});
    kit::Picture(banner, "ribbon", {.size = {400, 80}, .art = "show/party#ribbon"});
    kit::Label(banner, "txt_title",
               {.at = {-74, 4}, .size = {156, 56}, .term = "FeverBanner", .fontSize = 36, .outline = 4});
    // Has no term, because SetMultiplierText fills it on each frame of a fever.
    return kit::Label(banner, "txt_feverEffect",
                      {.at = {84, 4}, .size = {156, 76}, .fontSize = 42, .color = theme::GOLD, .outline = 4});
}

Node& BuildLights(Node& hindmost) {
    Node& lights =
        kit::Picture(*hindmost.Parent(), "feverLights",
                     {.at = STAGE.at, .size = {900, STAGE.size.y}, .art = "show/party#lights", .shown = false})
            .GetNode();
    // Taking the hindmost character's place moves that character and those after it one further
    // on, so the lights are drawn behind them but still over whatever came earlier, such as a
    // backdrop.
    lights.SetSiblingIndex(hindmost.SiblingIndex());
    lights.Add<Animator>("show#lights");
    return lights;
}

void BuildEffect(Fever& fever, Node& parent) {
    Node& effect = kit::Group(parent, "feverEffect", {.shown = false});
    BuildConfetti(effect, STAGE.at, STAGE.size, 190);
    kit::Picture(effect, "mirrorBall", {.at = {-252, 452}, .size = {100, 160}, .art = "show/party#mirrorBall"});
    kit::Picture(effect, "glint", {.at = {-270, 440}, .size = {56, 56}, .art = "show/party#glint"});
    fever.txt_feverEffect = &BuildBanner(effect);
    effect.Add<Animator>("show#fever");
    fever.feverEffect = &effect;
}

}  // namespace

Fever& BuildFever(Node& parent, Node& hindmost) {
    Node& node = kit::Group(parent, "fever");
    auto& fever = node.Add<Fever>();
    fever.feverLights = &BuildLights(hindmost);
    BuildEffect(fever, node);
    // Made after the effect, so that the confetti falls behind the bar.
    fever.image_feverBar = &kit::Gauge(node, "feverBar", {.at = {0, 474}, .size = {340, 30}}, Config::COLOR_YELLOW);
    // The bar's left end is at -170, so the flame sits over it.
    kit::Picture(node, "flame", {.at = {-176, 476}, .size = {48, 48}, .art = "icon/1f525"});
    return fever;
}
