#include "minigames/stacking/ssah_game.h"

#include <algorithm>
#include <cmath>

#include "core/data_mgr.h"
#include "minigames/stacking/ssah_ui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "platform/widgets/image.h"
#include "ui/sound_mgr.h"

namespace {

/// Heights of the view, from its bottom, as shares of the whole.
constexpr float HANG_AT = 0.75f;
constexpr float RAISE_ABOVE = 0.6f;
constexpr float RAISE_TO = 0.65f;
/// Touches below this share of the screen are the buttons', and never drag.
constexpr float DRAG_FLOOR = 0.15f;
constexpr auto RAISE_STEP = 10ms;
/// Slow enough that the player sees the view glide up.
constexpr float RAISE_SMOOTH_SECONDS = 0.12f;
constexpr float RAISE_DONE = 0.01f;
/// The view reaches its full width after two seconds and holds it for two more.
constexpr float ZOOM_RATE = 0.5f;
constexpr float ZOOM_END = 2;
/// Grippy, falling softly, and slow to roll or tip, so that a pile of careful drops holds and a thing that lands on a
/// slope leans rather than tumbles off.
constexpr float FRICTION = 2;
constexpr float DRAG = 2;
constexpr float ANGULAR_DRAG = 20;

/// The canvas height at a share of the screen from its bottom.
float ScreenY(float share) {
    return (share - 0.5f) * CANVAS.y;
}

/// One critically damped step towards the target.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float dt) {
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = from - to;
    const Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return to + (change + temp) * decay;
}

}  // namespace

void SsahCamera::Apply() {
    const float zoom = CANVAS.y / 2 / size;
    world->scale = {zoom, zoom};
    world->position = position * -zoom;
}

Vec2 SsahCamera::ToWorld(Vec2 canvas) const {
    return position + canvas * (2 * size / CANVAS.y);
}

Vec2 SsahCamera::ToCanvas(Vec2 point) const {
    return (point - position) * (CANVAS.y / 2 / size);
}

int SsahSsahSsah::RandomTemplate() const {
    return Random::Range(0, static_cast<int>(m_Sprite->templates.size()));
}

void SsahSsahSsah::SingleStart() {
    CameraUpAndAddObject(RandomTemplate());
    isGameStart = true;
    topHeight = 0;
}

void SsahSsahSsah::CameraUpAndAddObject(int index) {
    isStopAll = false;
    CheckHeight();
    if (ssahCamera->ToCanvas({0, topHeight}).y > ScreenY(RAISE_ABOVE)) {
        Start(CameraRaise(index));
    } else {
        AddObject(index);
    }
}

void SsahSsahSsah::CheckHeight() {
    for (const Body* body : objects) topHeight = std::max(topHeight, body->GetNode().position.y);
}

Routine SsahSsahSsah::CameraRaise(int index) {
    const Vec2 target = ssahCamera->ToWorld({0, ScreenY(RAISE_TO)});
    Vec2 velocity;
    while ((ssahCamera->position - target).Length() > RAISE_DONE) {
        co_await Wait(RAISE_STEP);
        ssahCamera->position =
            SmoothDamp(ssahCamera->position, target, velocity, RAISE_SMOOTH_SECONDS, ToSeconds(RAISE_STEP));
        ssahCamera->Apply();
    }
    // The game may have ended while the view rose.
    if (isGameStart) AddObject(index);
}

void SsahSsahSsah::AddObject(int index) {
    const SsahTemplate& kind = m_Sprite->templates.at(index);
    Node& node = world->AddChild(Indexed("object", made++), false);
    node.size = kind.size;
    node.scale = {SCALE, SCALE};
    node.position = ssahCamera->ToWorld({0, ScreenY(HANG_AT)});
    node.Add<Image>(kind.art);
    objects.push_back(&node.Add<Body>(BodySpec{
        .shapes = kind.shapes, .simulated = false, .friction = FRICTION, .drag = DRAG, .angularDrag = ANGULAR_DRAG}));
    node.Show();
    curObject = &node;
}

void SsahSsahSsah::Update() {
    if (!isGameStart) return;
    if (isNewObjectDown) CheckAllObjectStop();
    StopCheckAndAddObject();
    GetInput();
    CheckGameOver();
}

void SsahSsahSsah::CheckAllObjectStop() {
    isStopAll = std::ranges::all_of(objects, &Body::IsSleeping);
    if (!isStopAll) return;
    isNewObjectDown = false;
    curObject = nullptr;
    m_UI->SetScore(++score);
}

void SsahSsahSsah::StopCheckAndAddObject() {
    if (isStopAll) CameraUpAndAddObject(RandomTemplate());
}

void SsahSsahSsah::GetInput() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (!CanHandle() || touches.empty()) return;
    const Touch& touch = touches.front();
    const bool aboveFloor = touch.position.y > ScreenY(DRAG_FLOOR);
    const Vec2 point = ssahCamera->ToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (aboveFloor) PrevPos = point;
        return;
    }
    if (touch.phase != TouchPhase::Moved) return;
    if (!aboveFloor) {
        // A finger that strays over the buttons keeps its place, so that the drag goes on where it comes back.
        PrevPos = point;
        return;
    }
    CurPos = point;
    const float dx = CurPos.x - PrevPos.x;
    if (std::abs(dx) > DRAG_SLIP) return;
    curObject->position.x = std::clamp(curObject->position.x + dx, -DRAG_LIMIT, DRAG_LIMIT);
    PrevPos = CurPos;
}

void SsahSsahSsah::ObjectRotate() {
    if (CanHandle()) curObject->rotation += TURN_STEP;
}

void SsahSsahSsah::ObjectDown() {
    if (!CanHandle()) return;
    objects.back()->SetSimulated(true);
    isNewObjectDown = true;
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::ssah_buttonPress);
}

void SsahSsahSsah::CheckGameOver() {
    const bool fell =
        std::ranges::any_of(objects, [this](const Body* body) { return body->GetNode().position.y < deathLine; });
    if (fell) GameOver();
}

void SsahSsahSsah::GameOver() {
    isGameStart = false;
    m_CameraZoomCor = Start(ZoomOut());
    SoundMgr& sound = SoundMgr::Instance();
    sound.PauseBG();
    sound.PlayEffect(eEFFECT_SOUND::multi_win);
    const bool best = CheckBest();
    m_UI->GameOver(best, score);
}

bool SsahSsahSsah::CheckBest() const {
    DataSsah& record = DataMgr::Instance().Ssah;
    if (record.SingleBestScore >= score) return false;
    record.SetBestScore(score);
    // Kept at once, so that losing power on the result panel loses no best.
    DataMgr::Instance().Save();
    return true;
}

Routine SsahSsahSsah::ZoomOut() {
    const float start = ssahCamera->size;
    const float target = start + ssahCamera->position.y;
    for (float progress = 0; progress < ZOOM_END; progress += FRAME_SECONDS * ZOOM_RATE) {
        ssahCamera->size = start + (target - start) * std::min(progress, 1.f);
        ssahCamera->Apply();
        co_await NextFrame();
    }
}

void SsahSsahSsah::GameReset() {
    for (Body* body : objects) body->GetNode().Destroy();
    objects.clear();
    // Nothing hangs and nothing runs once the things are gone.
    curObject = nullptr;
    isGameStart = false;
    ssahCamera->position = {};
    ssahCamera->size = SsahCamera::START_SIZE;
    ssahCamera->Apply();
    m_CameraZoomCor.Stop();
    StopRoutines();
    isNewObjectDown = false;
    isStopAll = false;
    score = 0;
    deathLine = DEATH_LINE;
    topHeight = 0;
}
