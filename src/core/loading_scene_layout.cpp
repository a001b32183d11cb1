#include "core/loading_scene.h"
#include "ui/kit/kit.h"

void BuildLoadingScene(Node& root) {
    kit::Picture(root, "backdrop", {.size = CANVAS, .art = "loading", .fit = Image::Fit::Cover});
    kit::Label(
        root, "txt_title",
        {.at = {0, 380}, .size = {660, 170}, .term = "Pellwick2", .fontSize = 124, .color = theme::GOLD, .outline = 9});
    kit::Character(root, "hero", {.at = {0, -300}, .scale = 1.8f, .machine = "beggar#beggar"});
    kit::Label(root, "txt_loading", {.at = {0, -430}, .size = {600, 50}, .term = "Loading", .color = theme::INK});
    root.Add<LoadingScene>().progress = &kit::Gauge(root, "progress", {.at = {0, -490}, .size = {440, 34}});
}
