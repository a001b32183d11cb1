/*
 * Builds the playing field of a run: the scrolling road, three lanes of pooled traffic, the coin
 * lane, the player's car, the top bar and the dashboard. Every car and coin is made once and
 * hidden, and the spawners in drive_traffic.cpp only show, move and hide them. The speeds set here
 * are factors of one shared speed, chosen so that road, traffic and coins keep the same pace. The
 * builders link their parts through DriveInGame, so their order matters: the coin lane comes
 * before the player's car, and the car before the dashboard.
 */
#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/driving/drive_traffic.h"
#include "minigames/driving/driving_layout.h"
#include "platform/base/strings.h"
#include "platform/physics/physics.h"
#include "ui/kit/kit.h"

namespace {

constexpr float UNITS_PER_METRE = 100;
// Index 0 is the left lane, 1 the middle and 2 the right, the same numbering that LaneWaves uses.
// BuildField copies the values to the run's laneX.
constexpr std::array<float, DriveInGame::LANES> LANE_X{-140, 0, 140};
/// Just above the top of the screen, so that each car and coin drives in.
constexpr float LANE_Y = 780;
// The catcher is 80 high, so its top edge lies at -700, and a coin with its radius of 30 touches
// it at -670.
constexpr float CATCHER_Y = -740;
/// The pace of the traffic and the coins for each unit of the shared speed: both move with the road, 120 units a
/// second for each unit, which is a stroll on the first road and a dash on the last.
constexpr float TRAFFIC_SPEED = -1.5f;
constexpr float COIN_SPEED = -6;
// The road scrolls in shares of its picture, which is as tall as the canvas, so the 120 units are
// divided by that height.
constexpr float ROAD_SPEED = -120 / CANVAS.y;
constexpr Vec2 COIN_SIZE{60, 60};

// The size serves both the picture and the hit box, and the mass tells how a vehicle takes a
// knock.
struct TrafficKind {
    const char* art;
    Vec2 size;
    float mass;
};
/// One of each kind in every lane's pool.
constexpr std::array<TrafficKind, Spawner::POOL> TRAFFIC{{{"taxi", {104, 200}, 1.2f},
                                                          {"bus", {120, 300}, 5},
                                                          {"truck", {118, 280}, 4},
                                                          {"van", {110, 220}, 2},
                                                          {"police", {104, 204}, 1.3f},
                                                          {"scooter", {58, 116}, 0.3f},
                                                          {"icecream", {112, 226}, 2},
                                                          {"tractor", {112, 190}, 3}}};
constexpr WaveSettings COIN_WAVES{.startWait = 2, .spawnWait = 0.8f, .waveWait = 1, .countPerWave = 7};

Sprite Art(std::string_view name) {
    return Sprite("minigames/driving#" + std::string(name));
}

// The cars are children of the lane's node, so position zero is the lane's start, which
// Spawner::PutBack relies on. The wave settings stay at their defaults here, because LaneWaves
// needs a location to work them out.
Spawner& BuildLane(Node& field, int lane, DriveInGame& run) {
    Node& node = kit::Group(field, Indexed("_SpawnerObj", lane), {.at = {LANE_X[lane], LANE_Y}});
    auto& spawner = node.Add<Spawner>();
    spawner._DriveInGame = &run;
    for (int i = 0; i < Spawner::POOL; ++i) {
        // The table is sized by Spawner::POOL. A larger pool without new entries would leave kinds
        // with a null name, which Art cannot take.
        const TrafficKind& kind = TRAFFIC[i];
        Node& car = kit::Picture(node, Indexed("m_InGameCar", i), {.size = kind.size, .art = Art(kind.art)}).GetNode();
        car.tag = "Car";
        // Spawner::Waves sends only a car that is hidden, so the pool has to start that way.
        car.Hide();
        // The hit box is 86% of the picture's width and 92% of its height, so near misses stay
        // misses: the taxi of 104 by 200 collides as about 89 by 184.
        auto& body = car.Add<Body>(BodySpec{.shapes = {BoxShape{kind.size * Vec2{0.86f, 0.92f}}},
                                            .mass = kind.mass,
                                            .drag = 1.5f,
                                            .angularDrag = 2,
                                            .gravityScale = 0});
        auto& mover = car.Add<Mover>();
        mover.speed = TRAFFIC_SPEED;
        mover.body = &body;
        spawner.m_InGameCar[i] = &car;
    }
    return spawner;
}

SpawnerForCoin& BuildCoinLane(Node& field, DriveInGame& run) {
    Node& node = kit::Group(field, "_CoinSpawner", {.at = {LANE_X[1], LANE_Y}});
    auto& spawner = node.Add<SpawnerForCoin>();
    // The count of seven holds for the first wave only; SpawnerForCoin::Waves draws a new one
    // after each.
    spawner.settings = COIN_WAVES;
    spawner._DriveInGame = &run;
    for (int i = 0; i < SpawnerForCoin::POOL; ++i) {
        Node& coin = kit::Picture(field, Indexed("m_InCoin", i), {.size = COIN_SIZE, .art = Art("coin")}).GetNode();
        // The catcher listens for this tag, so a coin without it would fall through.
        coin.tag = "Coin";
        coin.Hide();
        // As a trigger, the coin reports a contact without pushing what it touches.
        auto& body = coin.Add<Body>(
            BodySpec{.shapes = {CircleShape{COIN_SIZE.x / 2}}, .trigger = true, .mass = 0.1f, .gravityScale = 0});
        auto& mover = coin.Add<MoverForCoin>();
        mover.speed = COIN_SPEED;
        mover.body = &body;
        spawner.m_InCoin[i] = &coin;
    }
    return spawner;
}

// Needs run._CoinSpawner, which is dereferenced below, so the coin lane must have been built
// already.
void BuildPlayerCar(Node& field, DriveInGame& run) {
    Node& node = kit::Group(field, "_carCtrl", {.at = carCtrl::START, .size = {100, 200}, .shown = false});
    auto& car = node.Add<carCtrl>();
    car._DriveCarImg = &kit::Picture(node, "image_car", {.size = node.size});
    // A kinematic body moves only as the code tells it, so traffic cannot shove the player aside.
    // Its box is smaller than the 100 by 200 node, which forgives light brushes.
    car.body = &node.Add<Body>(
        BodySpec{.kind = BodySpec::Kind::Kinematic, .shapes = {BoxShape{{78, 186}}}, .fixedRotation = true});
    car._DriveInGame = &run;
    car._SpawnerForCoin = &run._CoinSpawner->GetNode();
    run._carCtrl = &car;
}

void BuildField(Node& panel, DriveInGame& run) {
    Node& road =
        kit::Picture(panel, "_RoadMover", {.size = CANVAS, .art = Art("road0"), .fit = Image::Fit::Cover}).GetNode();
    auto& mover = road.Add<RoadMover>();
    mover.bg = road.Get<Image>();
    mover.moveSpeed = ROAD_SPEED;
    run._RoadMover = &mover;

    Node& field = kit::Group(panel, "field", {.size = CANVAS});
    field.Add<PhysicsWorld>(UNITS_PER_METRE, Vec2{});
    for (int lane = 0; lane < DriveInGame::LANES; ++lane) {
        run._SpawnerObj[lane] = &BuildLane(field, lane, run);
        run.laneX[lane] = LANE_X[lane];
    }
    run._CoinSpawner = &BuildCoinLane(field, run);
    Node& catcher = kit::Group(field, "SpawnerObjOff", {.at = {0, CATCHER_Y}, .size = {CANVAS.x, 80}});
    // SpawnerObjOff looks up this body in its OnCreate, so the body is added first.
    catcher.Add<Body>(BodySpec{.kind = BodySpec::Kind::Static, .shapes = {BoxShape{catcher.size}}, .trigger = true});
    catcher.Add<SpawnerObjOff>();
    BuildPlayerCar(field, run);

    // The explosion hangs from the field and not from the car, so hiding the car does not hide it.
    Node& boom = kit::Picture(field, "_Explosion", {.size = {220, 220}, .art = Art("explosion")}).GetNode();
    boom.Hide();
    boom.Add<Animator>("driving#boom");
    run._carCtrl->_Explosion = &boom;
}

/// Under the parking lot's back bar: the distance so far, the track with the car along it, and the target.
void BuildTopBar(Node& panel, DriveInGame& run) {
    constexpr float Y = DriveInGame::TOP_CAR_Y;
    kit::Panel(panel, "topBar", {.at = {0, Y - 17}, .size = {CANVAS.x, 90}, .color = theme::PLUM, .radius = 0});
    // Centred at -44 and 560 long, the track spans -324 to 236, which holds the small car's whole
    // run from TOP_CAR_FROM to TOP_CAR_TO.
    kit::Panel(panel, "track", {.at = {-44, Y}, .size = {560, 12}, .color = theme::VIOLET, .radius = 6});
    kit::Picture(panel, "image_finish", {.at = {262, Y + 8}, .size = {44, 50}, .art = Art("finish")});
    run._CurrentDisTance = &kit::Label(panel, "_CurrentDisTance",
                                       {.at = {-210, Y - 42}, .size = {240, 32}, .fontSize = 24, .align = Align::Left});
    run._TargetDisTance = &kit::Label(
        panel, "_TargetDisTance",
        {.at = {200, Y - 42}, .size = {240, 32}, .fontSize = 24, .color = theme::GOLD, .align = Align::Right});
    run._TopUICar = &kit::Group(panel, "_TopUICar", {.at = {DriveInGame::TOP_CAR_FROM, Y}, .size = {84, 56}});
    run._TopUICarImg = &kit::Picture(*run._TopUICar, "_TopUICarImg", {.size = run._TopUICar->size});
}

void BuildDashboard(Node& panel, DriveInGame& run) {
    Node& dash =
        kit::Panel(panel, "dashboard", {.at = {0, -590}, .size = {CANVAS.x, 100}, .color = theme::PLUM, .radius = 0})
            .GetNode();
    for (int i = 0; i < carCtrl::HEARTS; ++i) {
        // Hearts are 64 wide and stand 76 apart, which leaves a gap of 12. The coin picture begins
        // at 140, so the row has room for six: the sixth ends at 112, a seventh would reach 188.
        run._carCtrl->_HeartArr[i] = &kit::Picture(dash, Indexed("_HeartArr", i),
                                                   {.at = {-300 + 76.f * i, 0}, .size = {64, 60}, .art = Art("heart")})
                                          .GetNode();
    }
    kit::Picture(dash, "image_coin", {.at = {170, 0}, .size = {60, 60}, .art = Art("coin")});
    run._carCtrl->_CoinScoreText =
        &kit::Label(dash, "_CoinScoreText",
                    {.at = {270, 0}, .size = {140, 60}, .fontSize = 40, .color = theme::GOLD, .align = Align::Left});
}

}  // namespace

DriveInGame& BuildDriveRun(Node& driveArea, DriveGameMgr& mgr) {
    Node& panel = kit::Group(driveArea, "_DriveInGame", {.size = CANVAS, .shown = false});
    panel.hittable = true;
    auto& run = panel.Add<DriveInGame>();
    run._DriveInGame = &panel;
    run._DriveGameMgr = &mgr;
    mgr._driveInGame = &run;
    // The field comes first because it creates the player's car, whose hearts and coin text
    // BuildDashboard fills in.
    BuildField(panel, run);
    BuildTopBar(panel, run);
    BuildDashboard(panel, run);
    BuildRunPopups(panel, run);
    return run;
}
