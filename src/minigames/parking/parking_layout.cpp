/*
 * Builds the parking game as nodes under the given view and returns the component that runs it.
 * BuildParkingGame adds that component first, and the builders after it fill in its pointers to
 * slots, cars, bar, pedals and result popup. Play comes back through physics contacts: a car
 * touching a node tagged as an obstacle calls OnCrash, and one entering a slot sensor calls
 * OnSlot. SetButton runs last, when those pointers are in place. Positions inside the field count
 * from its middle, with y upwards.
 */
#include "minigames/parking/parking_layout.h"

#include "minigames/parking/alpha_box.h"
#include "minigames/parking/finish_popup.h"
#include "minigames/parking/parking_car.h"
#include "minigames/parking/parking_game.h"
#include "platform/physics/physics.h"
#include "town/parking_lot/drive_plug.h"
#include "ui/kit/kit.h"

namespace {

using enum BodySpec::Kind;
using enum Body::Contact;

/// Things on the lot are about a metre across at this scale: a car is one by two.
constexpr float UNITS_PER_METRE = 64;
// The field spans y from 382 down to -438: 6 under the bar, whose foot is at 420 - 32 = 388, and
// 10 over the key hint's top at -448. A change here has to fit between those two.
constexpr Vec2 FIELD_AT{0, -28};
constexpr Vec2 FIELD_SIZE{720, 820};
constexpr float KERB = 26;
constexpr Vec2 CAR_SIZE{64, 128};
/// Where the lot's bays are, by slot: five along the top and five along the bottom, facing the lane between.
constexpr float BAY_X[] = {-264, -132, 0, 132, 264};
constexpr Vec2 BAY_SIZE{124, 196};
/// The car is in once its body reaches this deep into the bay.
constexpr Vec2 SLOT_SIZE{30, 30};
// Measured from the kerb end of the bay, not from its mouth. A top bay runs from y 188 to 384, so
// its sensor is centred on 322 with its near edge at 307. A car body 122 long that just touches it
// nose first has its tail at 185, about level with the mouth.
constexpr float SLOT_DEPTH = 62;
constexpr const char* OBSTACLE = "obstacle";
constexpr const char* SLOT = "slot";

// The slot must be 0 to 9. Slot 0 gives {-264, 286} and slot 7, column 2 of the bottom row, gives
// {0, -286}. The 286 is the kerb's inner edge, 410 - 26 = 384, less half a bay.
Vec2 BayAt(int slot) {
    const float edge = FIELD_SIZE.y / 2 - KERB;
    const float y = edge - BAY_SIZE.y / 2;
    return {BAY_X[slot % 5], slot < 5 ? y : -y};
}

// With art the obstacle is a picture, without it a bare group. The shape alone decides what a car
// hits, so the picture may be larger than it.
void AddObstacle(Node& field, std::string name, Vec2 at, Shape shape, Sprite art = {}, Vec2 size = {}) {
    Node& node = art ? kit::Picture(field, std::move(name), {.at = at, .size = size, .art = art}).GetNode()
                     : kit::Group(field, std::move(name), {.at = at, .size = size});
    // The cars' crash contact filters on this tag; without it the body would still block a car,
    // but OnCrash would not be called.
    node.tag = OBSTACLE;
    node.Add<Body>(BodySpec{.kind = Static, .shapes = {std::move(shape)}, .friction = 0.2f});
}

void BuildKerbs(Node& field) {
    const Vec2 half = FIELD_SIZE * 0.5f;
    AddObstacle(field, "kerbTop", {0, half.y - KERB / 2}, BoxShape{{FIELD_SIZE.x, KERB}}, {}, {FIELD_SIZE.x, KERB});
    AddObstacle(field, "kerbBottom", {0, KERB / 2 - half.y}, BoxShape{{FIELD_SIZE.x, KERB}}, {}, {FIELD_SIZE.x, KERB});
    AddObstacle(field, "kerbLeft", {KERB / 2 - half.x, 0}, BoxShape{{KERB, FIELD_SIZE.y}}, {}, {KERB, FIELD_SIZE.y});
    AddObstacle(field, "kerbRight", {half.x - KERB / 2, 0}, BoxShape{{KERB, FIELD_SIZE.y}}, {}, {KERB, FIELD_SIZE.y});
    // A pot or a cone stands at the mouth of each line between two bays, so a car has to come in straight.
    const float mouth = half.y - KERB - BAY_SIZE.y;
    // Each x is midway between two bay centres, as (-264 - 132) / 2 = -198. Two pots of radius 16
    // leave 132 - 32 = 100 between them, against a car body 58 wide.
    for (const float x : {-198.f, -66.f, 66.f, 198.f}) {
        AddObstacle(field, "planter", {x, mouth}, CircleShape{16}, "minigames/parking#planter", {44, 44});
        AddObstacle(field, "cone", {x, -mouth}, CircleShape{14}, "minigames/parking#cone", {40, 40});
    }
}

// The glows and the marker hang from a group that starts hidden, the sensors from the field
// itself. One slot number ties them together: alphaBox[slot], the sensor and BayAt(slot) mean the
// same bay.
void BuildSlots(ParkingGameUI& game, Node& field) {
    Node& lit = kit::Group(field, "m_alphaBox", {.size = FIELD_SIZE, .shown = false});
    auto& blinker = lit.Add<AlphaBox>();
    game.m_alphaBox = &blinker;
    for (int slot = 0; slot < AlphaBox::AlphaBoxCount; ++slot) {
        const Vec2 bay = BayAt(slot);
        Image& glow = kit::Panel(lit, Indexed("alphaBox", slot),
                                 {.at = bay, .size = BAY_SIZE - Vec2{14, 14}, .color = theme::GOLD, .radius = 12});
        glow.GetNode().Hide();
        blinker.alphaBox[slot] = &glow;
        // Points from the bay's middle towards its kerb, so the offset of 98 - 62 = 36 puts a top
        // sensor at y 322 and a bottom one at -322.
        const float inward = slot < 5 ? 1.f : -1.f;
        Node& sensor = kit::Group(field, Indexed("slot", slot),
                                  {.at = {bay.x, bay.y + inward * (BAY_SIZE.y / 2 - SLOT_DEPTH)}, .size = SLOT_SIZE});
        sensor.tag = SLOT;
        sensor.Add<ParkingSucessCol>(slot);
        // A trigger reports the overlap without pushing back, so the car can drive on into the
        // bay.
        sensor.Add<Body>(BodySpec{.kind = Static, .shapes = {BoxShape{SLOT_SIZE}}, .trigger = true});
    }
    Node& marker = kit::Picture(lit, "marker", {.size = BAY_SIZE, .art = "minigames/parking#marker"}).GetNode();
    marker.Add<Animator>("ui#breathe");
    marker.hittable = false;
    blinker.marker = &marker;
}

void BuildCars(ParkingGameUI& game, Node& field) {
    for (int id = 0; id < ParkingGameUI::CarLength; ++id) {
        Node& car = kit::Picture(field, Indexed("m_parkingcar", id),
                                 {.size = CAR_SIZE, .art = DriveArea::CarTop(id), .shown = false})
                        .GetNode();
        car.tag = "Parkingcar";
        auto& ctrl = car.Add<ParkingCarCtrl>();
        // The body is 3 smaller than the picture on each side. The two drags wear off speed and
        // spin, since in a view from above no ground friction does it.
        ctrl.body = &car.Add<Body>(BodySpec{.shapes = {BoxShape{CAR_SIZE - Vec2{6, 6}}},
                                            .mass = 1,
                                            .friction = 0.3f,
                                            .bounce = 0.15f,
                                            .drag = 4,
                                            .angularDrag = 6,
                                            .gravityScale = 0});
        // ctrl is a reference, so the capture binds to the component and not to a variable of this
        // loop turn.
        ctrl.body->On(CollisionEnter, game, OBSTACLE, [&game, &ctrl](Node&) { game.OnCrash(ctrl); });
        // The component is used with no null test, so the slot tag belongs only on nodes that
        // carry a ParkingSucessCol.
        ctrl.body->On(TriggerEnter, game, SLOT,
                      [&game, &ctrl](Node& slot) { game.OnSlot(ctrl, slot.Get<ParkingSucessCol>()->SuceessIdx); });
        game.m_parkingcar[id] = &ctrl;
    }
}

void BuildHud(ParkingGameUI& game, Node& view) {
    Node& hud =
        kit::Panel(view, "hud", {.at = {0, 420}, .size = {700, 64}, .color = theme::INK, .radius = 20}).GetNode();
    kit::Picture(hud, "image_heart", {.at = {-318, 0}, .size = {44, 44}, .art = "icon/2764"});
    game.txt_heart =
        &kit::Label(hud, "txt_heart", {.at = {-268, 0}, .size = {50, 52}, .fontSize = 36, .align = Align::Left});
    kit::Picture(hud, "image_clock", {.at = {-190, 0}, .size = {44, 44}, .art = "icon/23f1"});
    Text& clock =
        kit::Label(hud, "m_timer", {.at = {-110, 0}, .size = {120, 52}, .fontSize = 36, .color = theme::GOLD});
    game.m_timer = &clock.GetNode().Add<ParkingTimer>();
    game.m_timer->txt_timer = &clock;
    game.MyCarUI = &kit::Group(hud, "MyCarUI", {.at = {170, 0}, .size = {360, 60}, .shown = false});
    for (int id = 0; id < ParkingGameUI::CarLength; ++id) {
        // Taking 2 from the id centres a row of five: x runs -140, -70, 0, 70, 140.
        game.m_myCar[id] =
            &kit::Picture(*game.MyCarUI, Indexed("m_myCar", id),
                          {.at = {(id - 2) * 70.f, 0}, .size = {66, 40}, .art = Indexed("town/cars#", id)})
                 .GetNode();
    }
}

::Button& Pedal(Node& pad, std::string name, Vec2 at, float turn) {
    ::Button& button = kit::Button(pad, std::move(name), {.at = at, .size = {150, 128}, .icon = "ui/icons#right"});
    // One arrow drawing serves all four pedals: unturned it points right, and the turn makes it
    // left, forward or backward.
    kit::IconOf(button).GetNode().rotation = turn;
    kit::IconOf(button).GetNode().size = {76, 76};
    return button;
}

void BuildControls(ParkingGameUI& game, Node& view) {
    // Under the lot rather than on the buttons, so that it stays while they hide after a crash.
    kit::Label(view, "txt_keysHint",
               {.at = {0, -468}, .size = {680, 40}, .term = "ParkingKeysHint", .fontSize = 24, .color = theme::LILAC});
    game.controls = &kit::Group(view, "controls", {.at = {0, -564}, .size = {720, 150}, .shown = false});
    game.btn_left = &Pedal(*game.controls, "btn_left", {-265, 0}, 180);
    game.btn_right = &Pedal(*game.controls, "btn_right", {-95, 0}, 0);
    game.btn_backward = &Pedal(*game.controls, "btn_backward", {95, 0}, -90);
    game.btn_forward = &Pedal(*game.controls, "btn_forward", {265, 0}, 90);
}

void BuildFinishPopup(ParkingGameUI& game, Node& overlays, Node& lot) {
    const auto dialog = kit::Dialog(overlays, "GameFinishPopup", {.size = {600, 700}, .title = "Fail"});
    auto& popup = dialog.node.Add<ParkingGameFinishPopup>();
    popup._parkingGameUI = &game;
    popup.lot = &lot;
    game.GameFinishPopup = &popup;
    popup.txt_GameFinishPopup_title_3 = dialog.title;
    popup.image_GameFinishPopup_3 =
        &kit::Picture(dialog.box, "image_GameFinishPopup_3", {.at = {0, 150}, .size = {220, 200}});
    popup.txt_GameFinishPopup_3 = &kit::Label(dialog.box, "txt_GameFinishPopup_3",
                                              {.at = {0, -40}, .size = {540, 170}, .fontSize = 30, .wrap = true});
    popup.btn_restartWithMana = &kit::Button(dialog.box, "btn_restartWithMana",
                                             {.at = {-140, -180},
                                              .size = {260, 96},
                                              .term = "ParkingAgainMana",
                                              .icon = theme::MANA,
                                              .tone = Tone::Premium,
                                              .fontSize = 28});
    popup.btn_restartWithAds = &kit::Button(dialog.box, "btn_restartWithAds",
                                            {.at = {140, -180},
                                             .size = {260, 96},
                                             .term = "ParkingAgainAd",
                                             .icon = theme::AD,
                                             .tone = Tone::Info,
                                             .fontSize = 28});
    popup.btn_close = &kit::Button(dialog.box, "btn_leave",
                                   {.at = {0, -288}, .size = {280, 84}, .term = "ParkingLeave", .tone = Tone::Dark});
    popup.SetButton();
}

}  // namespace

ParkingGameUI& BuildParkingGame(Node& view, Node& overlays, Node& lot) {
    auto& game = view.Add<ParkingGameUI>();
    game.IngameBeggar = {Sprite("minigames/parking#pellwickFail"), Sprite("minigames/parking#pellwickWin")};
    Node& field = kit::Group(view, "field", {.at = FIELD_AT, .size = FIELD_SIZE});
    // Added before the kerbs, slots and cars put their bodies beneath this node. The empty vector
    // means no gravity, as the lot is seen from above.
    field.Add<PhysicsWorld>(UNITS_PER_METRE, Vec2{});
    kit::Picture(field, "image_lot", {.size = FIELD_SIZE, .art = "minigames/parking#lot"});
    BuildKerbs(field);
    BuildSlots(game, field);
    BuildCars(game, field);
    // Built after the cars so that it lies over them. It starts fully clear and lets touches
    // through, so it shows only once its alpha is raised.
    Image& flash = kit::Panel(field, "m_BGColider", {.size = FIELD_SIZE, .color = theme::CORAL, .radius = 0});
    flash.color.a = 0;
    flash.GetNode().hittable = false;
    game.m_BGColider = &flash.GetNode().Add<ShowRedBG>();
    game.m_BGColider->Img = &flash;
    BuildHud(game, view);
    BuildControls(game, view);
    BuildFinishPopup(game, overlays, lot);
    game.SetButton();
    return game;
}
