#include "core/config.h"
#include "mainscreen/fever/fever.h"
#include "ui/kit/kit.h"

Fever& BuildFever(Node& parent) {
    Node& node = kit::Group(parent, "fever");
    auto& fever = node.Add<Fever>();
    fever.image_feverBar = &kit::Gauge(node, "feverBar", {.at = {0, 474}, .size = {340, 30}}, Config::COLOR_YELLOW);
    kit::Picture(node, "flame", {.at = {-176, 476}, .size = {48, 48}, .art = "icon/1f525"});
    return fever;
}
