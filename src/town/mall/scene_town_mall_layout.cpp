#include "town/building_page.h"
#include "town/mall/cloth_item.h"
#include "town/mall/scene_town_mall.h"
#include "town/mall/shop_item_layout.h"
#include "town/town_stage.h"
#include "ui/kit/kit.h"

namespace {

/// In front of the interior's mirror.
constexpr float MIRROR_X = 200;

}  // namespace

SceneTown_Mall& BuildMall(Node& menuParent) {
    Node& panel = BuildingPage(menuParent, "15_mall");
    auto& mall = panel.Add<SceneTown_Mall>();
    // The front page is laid out as every building's inside is: the interior hangs from the title bar, Pellwick
    // stands on the floor line by the mirror, clear of the rails, the way in to the outfits is a card on the floor
    // and the welcome fills the dialog box, so that nothing covers the display.
    const float top = panel.size.y / 2;
    const auto fromCanvas = [top](float y) { return y - (stage::TOP - top); };
    Node& front = kit::Group(panel, "clothMain", {.size = panel.size});
    kit::Picture(
        front, "interior",
        {.at = {0, fromCanvas(stage::BACKDROP_Y)}, .size = CANVAS, .art = "cartoon/town#15", .fit = Image::Fit::Cover});
    kit::Character(front, "pellwick",
                   {.at = {MIRROR_X, fromCanvas(stage::FLOOR + 26)}, .scale = 1.3f, .machine = "beggar#farewell"});
    Node& sign =
        kit::Panel(
            front, "sign",
            {.at = {0, fromCanvas(stage::DIALOG_Y)}, .size = stage::DIALOG_SIZE, .color = theme::PLUM, .radius = 32})
            .GetNode();
    kit::Label(sign, "txt_welcome",
               {.at = {0, 8},
                .size = {612, 140},
                .term = "MallWelcome",
                .fontSize = 30,
                .align = Align::Left,
                .top = true,
                .wrap = true});
    mall.clothMain = &front;
    mall.btn_cloth = &kit::Button(panel, "btn_cloth",
                                  {.at = {0, fromCanvas(stage::CARDS_Y)},
                                   .size = {stage::PAIR_WIDTH, stage::CARD_SIZE.y},
                                   .term = "MallShowClothes",
                                   .icon = "town/goods#outfits",
                                   .iconAbove = true,
                                   .fontSize = 26});

    Node& list = kit::List(panel, "scroll_mall", {.size = panel.size, .shown = false});
    mall.clothParent = list.Parent();
    for (int k = 0; k < SceneTown_Mall::CLOTH_LENGTH; ++k) {
        auto& row = kit::Row(list, Indexed("cloth", k), 200).node;
        mall.clothArr[k] = &row.Add<ClothItem>();
        BuildShopItem(*mall.clothArr[k], row, {150, 150});
    }
    kit::PlaceRows(list);
    return mall;
}
