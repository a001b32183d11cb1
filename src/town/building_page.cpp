#include "town/building_page.h"

#include "ui/kit/kit.h"

namespace {

/// The bottom of the town's title bar, which stays above every building.
constexpr float TITLE_BAR_BOTTOM = 530 - theme::TITLE_BAR_HEIGHT;

}  // namespace

Node& BuildingPage(Node& menuParent, std::string name) {
    kit::Box box = kit::Band(TITLE_BAR_BOTTOM, -CANVAS.y / 2);
    box.shown = false;
    Node& page = kit::Group(menuParent, std::move(name), box);
    page.hittable = true;
    kit::Group(page, "paper", {.size = box.size + Vec2{0, theme::TITLE_BAR_HEIGHT}}).Add<Wash>(theme::CREAM);
    return page;
}
