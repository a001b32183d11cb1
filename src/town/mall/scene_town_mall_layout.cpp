#include "town/building_page.h"
#include "town/mall/cloth_item.h"
#include "town/mall/scene_town_mall.h"
#include "town/mall/shop_item_layout.h"
#include "ui/kit/kit.h"

SceneTown_Mall& BuildMall(Node& menuParent) {
    Node& panel = BuildingPage(menuParent, "15_mall");
    auto& mall = panel.Add<SceneTown_Mall>();
    Node& front = kit::Group(panel, "clothMain", {.size = panel.size});
    kit::Picture(front, "interior", {.size = panel.size, .art = "cartoon/town#15", .fit = Image::Fit::Cover});
    Node& sign = kit::Panel(front, "sign", {.at = {0, 20}, .size = {600, 200}, .color = theme::PLUM}).GetNode();
    kit::Label(sign, "txt_welcome", {.size = {540, 170}, .term = "MallWelcome", .fontSize = 32, .wrap = true});
    kit::Character(front, "pellwick", {.at = {-190, -420}, .machine = "beggar#farewell"});
    mall.clothMain = &front;
    mall.btn_cloth =
        &kit::Button(panel, "btn_cloth", {.at = {130, -300}, .size = {380, 110}, .term = "MallShowClothes"});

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
