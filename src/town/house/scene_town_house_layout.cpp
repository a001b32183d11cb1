/*
 * Builds the house panel from top to bottom: an info line, a strip of tabs and a view that holds
 * the four pages. Each widget that changes later is stored in a pointer of the scene, an item or a
 * choice, which fill in texts and pictures afterwards. Positions are measured from the centre of
 * the parent with y upward, so a top edge is half the height. Wall and clothes tiles start hidden,
 * and the scene shows the owned ones before it lines them up.
 */
#include "platform/widgets/placement.h"
#include "town/building_page.h"
#include "town/house/beggar_item.h"
#include "town/house/scene_town_house.h"
#include "ui/kit/kit.h"
#include "ui/tab_btns.h"

namespace {

constexpr float INFO_HEIGHT = 84;
constexpr float STRIP_HEIGHT = 84;
constexpr int COLUMNS = 3;
constexpr Vec2 GRID_GAP{10, 10};
// Three tiles and the two gaps between them take 3 * 224 + 2 * 10 = 692, which fits the view's
// width of 720.
constexpr float TILE_WIDTH = 224;
constexpr const char* POINT_LABELS[] = {"+1", "+100"};
/// The room's picture leaves its wall open above the skirting for the wallpaper.
constexpr float ROOM_HEIGHT = 300;
// Also sets where the wall sits: its centre is (300 - 206) / 2 = 47 above the room's, so its top
// edge, 47 + 103 = 150, meets the room's.
constexpr float WALL_HEIGHT = 206;
constexpr Vec2 RUG{0, -120};
constexpr Vec2 BACKDROP_SIZE{720, 1280};
/// The wallpaper's sky, cut off above the wall.
constexpr float WALLPAPER_SKIP = 90;
/// A shade darker than on the main screen, so that the furniture stands out from the wall.
constexpr Color WALL_SHADE{0.9f, 0.9f, 0.94f, 1};

Node& Tile(Node& grid, std::string name, float height) {
    Node& tile = kit::Group(grid, std::move(name), {.size = {TILE_WIDTH, height}});
    kit::Panel(tile, "background", {.size = tile.size, .color = theme::WHITE, .radius = 20});
    return tile;
}

/// A stat's text, above its three buttons.
Text& BuildStat(Node& list, std::string name, std::array<Button*, SceneTown_House::POINT_BUTTONS>& buttons) {
    Node& row = kit::Row(list, name, 200).node;
    Text& text =
        kit::Label(row, "txt_" + name,
                   {.at = {0, 44}, .size = {640, 96}, .fontSize = 28, .color = theme::INK, .align = Align::Left});
    for (int k = 0; k < SceneTown_House::POINT_BUTTONS; ++k) {
        // The centres lie at -216, 0 and 216, which leaves 16 between buttons 200 wide.
        kit::ButtonSpec spec{.at = {(k - 1) * 216.f, -52}, .size = {200, 80}, .tone = Tone::Info};
        // POINT_LABELS has two entries, so this test also keeps the index in range; the third
        // button gets a language term instead.
        if (k < 2)
            spec.text = POINT_LABELS[k];
        else
            spec.term = "AllPoints";
        // The slot is the number AddBuffPoint receives: 0 for one point, 1 for a hundred, 2 for
        // all.
        buttons[k] = &kit::Button(row, Indexed("btn_point", k), spec);
    }
    return text;
}

/// His room: the wallpaper in use on the wall, the furniture in front of it, and Pellwick in his outfit on the rug.
void BuildRoom(SceneTown_House& house, Node& page) {
    const Vec2 size{theme::ROW_WIDTH, ROOM_HEIGHT};
    Node& room = kit::Group(page, "room", {.size = size});
    Node& wall = kit::Group(room, "wall", {.at = {0, (ROOM_HEIGHT - WALL_HEIGHT) / 2}, .size = {size.x, WALL_HEIGHT}});
    // Without the mask, the picture would stick out above and below the wall, being far taller
    // than it.
    wall.masks = true;
    // A wallpaper is a whole main screen, upright: its busy top fills the wall and its floor stays out of sight.
    const float height = size.x * BACKDROP_SIZE.y / BACKDROP_SIZE.x;
    // The picture's top edge, above the wall's by the skipped sky at the picture's scale. For a
    // room 720 wide the scale is 1: the top is 103 + 90 = 193 and the height 1280, so the centre
    // goes to 193 - 640 = -447.
    const float top = WALL_HEIGHT / 2 + WALLPAPER_SKIP * size.x / BACKDROP_SIZE.x;
    house.image_bg = &kit::Picture(wall, "image_bg", {.at = {0, top - height / 2}, .size = {size.x, height}});
    house.image_bg->color = WALL_SHADE;
    kit::Picture(room, "furniture", {.size = size, .art = "town/room"});
    house.pellwick = &kit::Character(room, "pellwick", {.at = RUG, .scale = 0.8f, .machine = "beggar#home"});
}

void BuildStatPage(SceneTown_House& house, Node& page) {
    BuildRoom(house, page);
    Node& extra = kit::Row(page, "extraPoint", 170).node;
    house.txt_extraPoint =
        &kit::Label(extra, "txt_extraPoint",
                    {.at = {-110, 40}, .size = {440, 60}, .fontSize = 36, .color = theme::INK, .align = Align::Left});
    house.txt_extraPointInfo = &kit::Label(extra, "txt_extraPointInfo",
                                           {.at = {-10, -50},
                                            .size = {640, 64},
                                            .fontSize = 22,
                                            .color = theme::VIOLET,
                                            .align = Align::Left,
                                            .wrap = true});
    house.btn_resetPoint = &kit::Button(
        extra, "btn_resetPoint",
        {.at = {226, 30}, .size = {220, 96}, .term = "ResetPoint", .icon = theme::MANA, .tone = Tone::Danger});
    // Each text goes with the buttons of the same stat, as SetText and SetButton pair them by row
    // of STATS.
    house.txt_tabBuffPoint = &BuildStat(page, "tabBuffPoint", house.btn_tabBuffPointArray);
    house.txt_secondsBuffPoint = &BuildStat(page, "secondsBuffPoint", house.btn_secondsBuffPointArray);
    house.txt_rewardBuffPoint = &BuildStat(page, "rewardBuffPoint", house.btn_rewardBuffPointArray);
    // Last, when the room and all four rows are on the page to be placed.
    kit::PlaceRows(page);
}

// Makes the widgets and connects them to the item; picture, tint and texts stay unset until
// BeggarItem::Init.
BeggarItem& BuildItem(Node& grid, int index) {
    Node& tile = Tile(grid, Indexed("item", index), 270);
    auto& item = tile.Add<BeggarItem>();
    item.image_icon = &kit::Picture(tile, "image_icon", {.at = {0, 56}, .size = {118, 118}});
    item.txt_name = &kit::Label(tile, "txt_name",
                                {.at = {0, -34}, .size = {204, 62}, .fontSize = 22, .color = theme::INK, .wrap = true});
    item.txt_count = &kit::Label(
        tile, "txt_count",
        {.at = {-50, -100}, .size = {90, 40}, .fontSize = 26, .color = theme::VIOLET, .align = Align::Left});
    item.txt_point =
        &kit::Label(tile, "txt_point",
                    {.at = {44, -100}, .size = {120, 40}, .fontSize = 26, .color = theme::MINT, .align = Align::Right});
    return item;
}

// The result holds plain pointers to widgets owned by the tile, so returning and copying it leaves
// them where they are. Name and mark are placed from the tile's edges, 30 inside: at a height of
// 420 they sit at -180 and 180, at 280 at -110 and 110.
HouseChoice BuildChoice(Node& grid, std::string name, float height, Vec2 picture) {
    Node& tile = Tile(grid, std::move(name), height);
    HouseChoice choice;
    // The button is on the tile itself, so showing or hiding the button's node does so for the
    // whole choice.
    choice.button = &tile.Add<Button>();
    choice.image_icon = &kit::Portrait(tile, "image_icon", {.at = {0, 22}, .size = picture, .fit = Image::Fit::Cover});
    choice.txt_name = &kit::Label(tile, "txt_name",
                                  {.at = {0, 30 - height / 2}, .size = {208, 44}, .fontSize = 24, .color = theme::INK});
    choice.image_select =
        &kit::Picture(tile, "image_select",
                      {.at = {80, height / 2 - 30}, .size = {56, 56}, .art = "icon/2705", .shown = false})
             .GetNode();
    // Stays hidden until CheckWallList or CheckClothList finds the choice owned.
    tile.Hide();
    return choice;
}

}  // namespace

// Items, walls and clothes share this grid. It has to be called again after tiles are shown, as
// their places depend on which are visible.
void PlaceHouseChoices(Node& grid) {
    PlaceInGrid(grid, COLUMNS, GRID_GAP, 12);
}

SceneTown_House& BuildHouse(Node& menuParent) {
    Node& panel = BuildingPage(menuParent, "0_house");
    auto& house = panel.Add<SceneTown_House>();
    const float top = panel.size.y / 2;
    house.txt_info = &kit::Label(panel, "txt_info",
                                 {.at = {0, top - INFO_HEIGHT / 2 - 4},
                                  .size = {680, INFO_HEIGHT - 12},
                                  .fontSize = 26,
                                  .color = theme::INK,
                                  .wrap = true});
    const float stripTop = top - INFO_HEIGHT;
    const kit::Box strip{{0, stripTop - STRIP_HEIGHT / 2}, {680, STRIP_HEIGHT - 12}};
    const float viewHeight = panel.size.y - INFO_HEIGHT - STRIP_HEIGHT;
    // The view fills the rest, down to the panel's bottom. In a panel 1000 high it is 1000 - 84 -
    // 84 = 832 high with its centre at 416 - 500 = -84, so it reaches from -500 up to 332, where
    // the strip's band ends.
    const kit::Box view{{0, viewHeight / 2 - panel.size.y / 2}, {720, viewHeight}};
    // The order must follow SceneTown_House::Page: the pages are looked up by that enum below, and
    // OnPage reads the selected number as one.
    house.tabs = &kit::Tabs(panel, strip, view,
                            {{"beggarStatParent", "HouseTabStat"},
                             {"beggarItemParent", "HouseTabItem"},
                             {"wallParent", "HouseTabWall"},
                             {"clothParent", "HouseTabCloth"}});
    auto& pages = house.tabs->_tabBtns;
    BuildStatPage(house, *pages[SceneTown_House::STAT]._content);

    Node& items = *pages[SceneTown_House::ITEM]._content;
    house.beggarItemParent = &items;
    for (int i = 0; i < DataHouse::BEGGAR_ITEM_MAX; ++i) house.beggarItemArr[i] = &BuildItem(items, i);
    // Item tiles are never hidden here, so they can be placed at once; the wall and clothes pages
    // are placed when their tiles are shown.
    PlaceHouseChoices(items);

    Node& walls = *pages[SceneTown_House::WALL]._content;
    for (int i = 0; i < SceneTown_House::WALL_MAX; ++i)
        house.wallArr[i] = BuildChoice(walls, Indexed("wall", i), 420, {196, 348});
    Node& clothes = *pages[SceneTown_House::CLOTH]._content;
    for (int j = 0; j < SceneTown_House::CLOTH_CHOICES; ++j)
        house.clothArr[j] = BuildChoice(clothes, Indexed("cloth", j), 280, {170, 170});
    return house;
}
