#include "core/config.h"
#include "mainscreen/fever/fever.h"
#include "mainscreen/stage/shower.h"
#include "ui/kit/kit.h"

namespace {

Text& BuildBanner(Node& effect) {
    Node& banner = kit::Group(effect, "banner", {.at = {0, 414}});
    kit::Picture(banner, "ribbon", {.size = {400, 80}, .art = "effects/party#ribbon"});
    kit::Label(banner, "txt_title",
               {.at = {-74, 4}, .size = {156, 56}, .term = "FeverBanner", .fontSize = 36, .outline = 4});
    return kit::Label(banner, "txt_feverEffect",
                      {.at = {84, 4}, .size = {156, 76}, .fontSize = 42, .color = theme::GOLD, .outline = 4});
}

void BuildEffect(Fever& fever, Node& parent) {
    // The lights run on behind the rounded corners of the bars above and below.
    const kit::Box stage = kit::Band(theme::TOP_BAR_BOTTOM + 30, theme::MENU_TOP - 30);
    Node& effect = kit::Group(parent, "feverEffect", {.shown = false});
    kit::Picture(kit::Group(effect, "lights"), "beams",
                 {.at = stage.at, .size = {900, stage.size.y}, .art = "effects/party#lights"});
    BuildConfetti(effect, stage.at, stage.size, 190);
    kit::Picture(effect, "mirrorBall", {.at = {-252, 452}, .size = {100, 160}, .art = "effects/party#mirrorBall"});
    kit::Picture(effect, "glint", {.at = {-270, 440}, .size = {56, 56}, .art = "effects/party#glint"});
    fever.txt_feverEffect = &BuildBanner(effect);
    effect.Add<Animator>("effects#fever");
    fever.feverEffect = &effect;
}

}  // namespace

Fever& BuildFever(Node& parent) {
    Node& node = kit::Group(parent, "fever");
    auto& fever = node.Add<Fever>();
    BuildEffect(fever, node);
    fever.image_feverBar = &kit::Gauge(node, "feverBar", {.at = {0, 474}, .size = {340, 30}}, Config::COLOR_YELLOW);
    kit::Picture(node, "flame", {.at = {-176, 476}, .size = {48, 48}, .art = "icon/1f525"});
    return fever;
}
