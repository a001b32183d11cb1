#include <algorithm>

#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/image.h"
#include "town/ambient/ambient.h"
#include "town/scene_town.h"
#include "town/scene_town_sky.h"
#include "ui/kit/kit.h"

namespace {

constexpr float BUILDING_SIZE = 200;
/// Every name on the map reads at this size: its pill grows to fit it instead, up to what the spacing of the lots
/// allows. A name longer than that shrinks, and wants a shorter word.
constexpr float LABEL_FONT_SIZE = 25;
constexpr float LABEL_PADDING = 14;
constexpr float LABEL_MIN_WIDTH = 132;
constexpr float LABEL_MAX_WIDTH = 228;
/// Keeps a name that fits exactly from shrinking by a rounding.
constexpr float LABEL_SLACK = 4;

float NameWidth(const std::string& name) {
    const TextStyle style{.size = LABEL_FONT_SIZE};
    return LayOutText(name, style, Rect::Around({}, {4 * LABEL_MAX_WIDTH, 2 * LABEL_FONT_SIZE})).extent.x;
}

struct Lot {
    eTOWN_MENU menu;
    /// Where the building stands.
    Vec2 ground;
};

// Three rows, each along its road: the top road at 128, the middle at -172; the bottom road runs left of the
// crossing, and the runway right of it. No name straddles the edge of a third of the map, where a screen's width ends.
constexpr Lot LOTS[] = {
    {eTOWN_MENU::house, {-960, 150}},        {eTOWN_MENU::donate, {-730, 150}},
    {eTOWN_MENU::School, {-500, 150}},       {eTOWN_MENU::park, {60, 150}},
    {eTOWN_MENU::todayAcademy, {270, 150}},  {eTOWN_MENU::library, {520, 150}},
    {eTOWN_MENU::farm, {900, 150}},          {eTOWN_MENU::bank, {-780, -150}},
    {eTOWN_MENU::hospital, {-540, -150}},    {eTOWN_MENU::mall, {-250, -150}},
    {eTOWN_MENU::superMarket, {-44, -150}},  {eTOWN_MENU::fortune, {256, -150}},
    {eTOWN_MENU::cafe, {520, -150}},         {eTOWN_MENU::theater, {740, -150}},
    {eTOWN_MENU::todayLottery, {960, -150}}, {eTOWN_MENU::martialGym, {-980, -398}},
    {eTOWN_MENU::pcCafe, {-740, -398}},      {eTOWN_MENU::Ssah, {-500, -398}},
    {eTOWN_MENU::CarShowroom, {-236, -398}}, {eTOWN_MENU::airport, {290, -420}},
    {eTOWN_MENU::ParkingLot, {540, -420}},   {eTOWN_MENU::River, {760, -420}},
    {eTOWN_MENU::Aquarium, {980, -420}},
};

void BuildBuilding(SceneTown& town, Node& map, const Lot& lot) {
    const std::string name(NameOf(lot.menu));
    Image& picture = kit::Picture(map, "map_" + name,
                                  {.at = lot.ground + Vec2{0, BUILDING_SIZE / 2},
                                   .size = {BUILDING_SIZE, BUILDING_SIZE},
                                   .art = "town/buildings/" + name});
    Node& node = picture.GetNode();
    town.btn_mainArr[static_cast<int>(lot.menu)] = &node;
    const std::string shown = Tr("TownName", static_cast<int>(lot.menu));
    const float width = std::clamp(NameWidth(shown) + 2 * LABEL_PADDING, LABEL_MIN_WIDTH, LABEL_MAX_WIDTH);
    Node& pill =
        kit::Panel(node, "label", {.at = {0, 22 - BUILDING_SIZE / 2}, .size = {width, 42}, .radius = 21}).GetNode();
    kit::Label(pill, "txt_name",
               {.size = {width - 2 * LABEL_PADDING + LABEL_SLACK, 38},
                .text = shown,
                .fontSize = LABEL_FONT_SIZE,
                .color = theme::INK});
}

/// A picture as wide as the map, in three parts of a screen's width each, since only those in view are held ready to
/// draw. `art` and "West", "Middle" or "East" name each part.
Node& Thirds(Node& parent, std::string name, const kit::Box& box, const std::string& art) {
    Node& whole = kit::Group(parent, std::move(name), box);
    const float width = box.size.x / 3;
    for (const auto& [third, name, side] :
         {std::tuple{-1, "west", "West"}, {0, "middle", "Middle"}, {1, "east", "East"}}) {
        kit::Picture(
            whole, name,
            {.at = {third * width, 0}, .size = {width, box.size.y}, .art = art + side, .fit = Image::Fit::Cover});
    }
    return whole;
}

void BuildSky(Node& map, Node& town) {
    Node& sky = kit::Group(map, "sky", {.size = map.size});
    auto& weather = sky.Add<SceneTown_Sky>();
    weather.m_SceneTown = &town;
    weather.m_Map = &map;
    auto layer = [&](int index, const std::string& name) {
        const kit::Box above{.at = {0, 380}, .size = {map.size.x, 520}, .shown = index == 0};
        weather.m_WeatherSkyObj[index] = &Thirds(sky, name, above, "town/sky#" + name);
    };
    layer(0, "day");
    layer(1, "evening");
    layer(5, "grey");
}

/// The layers of the weather that lie over the town.
void BuildWeatherOver(Node& map) {
    auto& weather = SceneTown_Sky::Instance();
    Node& glow = kit::Group(map, "eveningGlow", {.size = map.size, .shown = false});
    glow.Add<Wash>(Color::Hex(0xFF8A3D).WithAlpha(0.18f));
    weather.m_WeatherSkyObj[4] = &glow;
    weather.m_WeatherSkyObj[2] =
        &Thirds(map, "rainClouds", {.at = {0, 520}, .size = {map.size.x, 240}, .shown = false}, "town/sky#rainClouds");
    Node& rain = kit::Group(map, "rain", {.size = map.size, .shown = false});
    for (int third = -1; third <= 1; ++third) {
        Node& sheet =
            kit::Picture(
                rain, "sheet",
                {.at = {third * CANVAS.x, 0}, .size = CANVAS, .art = "town/sky#rain", .fit = Image::Fit::Cover})
                .GetNode();
        sheet.Add<RainFall>();
    }
    weather.m_WeatherSkyObj[3] = &rain;
}

}  // namespace

void BuildTownMap(SceneTown& town, Node& map) {
    BuildSky(map, town.GetNode());
    Thirds(map, "ground", {.size = map.size}, "town/map#ground");
    BuildAmbientBehind(map);
    for (const Lot& lot : LOTS) BuildBuilding(town, map, lot);
    BuildAmbientAhead(map);
    BuildWeatherOver(map);
    // The map holds the biggest pictures of the game: made when the town first opens, they would hold that frame up.
    Scene::Instance().RasteriseAhead(map);
}
