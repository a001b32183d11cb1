#include "core/loading_scene.h"
#include "platform/scene/scene.h"
#include "ui/kit/kit.h"

namespace {

/// The full-screen pictures that the game scene opens on: the street, and the opening story's first page for a new
/// game. Each takes longer to rasterise than a frame lasts; begun now, they are ready when the game scene first draws.
constexpr const char* OPENING_PICTURES[] = {"backdrops/street", "cartoon/intro#0"};

void RasteriseOpeningAhead(Node& root) {
    for (const char* art : OPENING_PICTURES) {
        Node& picture = kit::Picture(root, "opening", {.size = CANVAS, .art = art, .fit = Image::Fit::Cover}).GetNode();
        picture.Hide();
        Scene::Instance().RasteriseAhead(picture);
    }
}

}  // namespace

void BuildLoadingScene(Node& root) {
    RasteriseOpeningAhead(root);
    kit::Picture(root, "backdrop", {.size = CANVAS, .art = "loading", .fit = Image::Fit::Cover});
    kit::Label(
        root, "txt_title",
        {.at = {0, 380}, .size = {660, 170}, .term = "Pellwick2", .fontSize = 124, .color = theme::GOLD, .outline = 9});
    kit::Character(root, "hero", {.at = {0, -300}, .scale = 1.8f, .machine = "beggar#beggar"});
    kit::Label(root, "txt_loading", {.at = {0, -430}, .size = {600, 50}, .term = "Loading", .color = theme::INK});
    root.Add<LoadingScene>().progress = &kit::Gauge(root, "progress", {.at = {0, -490}, .size = {440, 34}});
}
