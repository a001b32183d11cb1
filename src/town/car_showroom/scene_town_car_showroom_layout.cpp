/*
 * Builds the hidden page, its picture and a list with one shop row per car, and hands the pointers
 * to the panel.
 */
#include "town/building_page.h"
#include "town/car_showroom/scene_town_car_showroom.h"
#include "town/mall/car_item.h"
#include "town/mall/shop_item_layout.h"
#include "ui/kit/kit.h"

SceneTown_CarShowroom& BuildCarShowroom(Node& menuParent) {
    Node& panel = BuildingPage(menuParent, "20_carshowroom");
    auto& showroom = panel.Add<SceneTown_CarShowroom>();
    kit::Picture(panel, "interior", {.size = panel.size, .art = "cartoon/town#20", .fit = Image::Fit::Cover});
    Node& list = kit::List(panel, "scroll_car", {.size = panel.size});
    // Init and OnShow show the node around the list, not the list itself.
    showroom.carParent = list.Parent();
    for (int k = 0; k < SceneTown_CarShowroom::CAR_LENGTH; ++k) {
        auto& row = kit::Row(list, Indexed("car", k), 200).node;
        showroom.carArr[k] = &row.Add<CarItem>();
        BuildShopItem(*showroom.carArr[k], row, {196, 130});
    }
    // Runs after the loop, when the list holds its rows.
    kit::PlaceRows(list);
    return showroom;
}
