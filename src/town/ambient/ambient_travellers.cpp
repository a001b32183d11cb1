/*
 * Sends the dog, the plane, the space craft and the clouds on their ways and picks the park's
 * picture. Dog, plane and craft first pass Appears and wait out a Delay; the rain is asked about
 * for the dog and the craft alone, and the clouds drift from the moment they are shown. Dog and
 * plane move by Leg, while the craft is left to its animator once PlayAnimation has switched it
 * on.
 */
#include <span>

#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/widgets/button.h"
#include "town/ambient/ambient.h"
#include "ui/sound_mgr.h"

namespace {

constexpr Vec2 DOG_AWAY{-1000, 1000};
constexpr Vec2 PLANE_START{-1480, 260};
constexpr Vec2 PLANE_TOUCHDOWN{180, -470};
constexpr Vec2 PLANE_STOP{1600, -470};
constexpr float CLOUD_WRAP_X = 1100;
constexpr Vec2 CLOUD_REENTRY{-1200, 485};

struct DogLeg {
    Vec2 from;
    Vec2 to;
    float step;
    /// 1 faces back, 0 as drawn, -1 keeps the facing.
    int facing;
};

// Along the roads: the top one, the middle one, the bottom one, and the diagonals and paths between them.
constexpr DogLeg COURSE1[] = {
    {{-1180, 130}, {238, 130}, 0.0025f, 1},
    {{238, 130}, {40, -175}, 0.007f, 0},
    {{40, -175}, {1300, -175}, 0.006f, 1},
};
constexpr DogLeg COURSE2[] = {
    {{10, 440}, {-250, 125}, 0.007f, 0},     {{-250, 125}, {-840, 125}, 0.005f, 0},
    {{-840, 125}, {-1052, -170}, 0.006f, 0}, {{-1052, -170}, {33, -170}, 0.003f, 1},
    {{33, -170}, {1246, -170}, 0.003f, -1},
};
constexpr DogLeg COURSE3[] = {
    {{-1200, 125}, {-840, 125}, 0.01f, 1},     {{-840, 125}, {-1240, -420}, 0.005f, 0},
    {{-1240, -420}, {-130, -420}, 0.0035f, 1}, {{-130, -420}, {245, 125}, 0.005f, 1},
    {{245, 125}, {625, 125}, 0.005f, 1},       {{625, 125}, {740, 470}, 0.007f, -1},
};

std::span<const DogLeg> CourseOf(int course) {
    // The span points into arrays of static storage, so it stays valid through all the waits of
    // Dog::Course.
    if (course == 1) return COURSE1;
    if (course == 2) return COURSE2;
    return COURSE3;
}

}  // namespace

void Dog::OnCreate() {
    GetNode().Add<Button>().onClick.Add(*this, [this] { bark(); });
    m_ChildAnimator->onEvent.Add(*this, [](const std::string&) { SoundMgr::Instance().DogPlay(true); });
}

void Dog::OnShow() {
    m_State = DogState::Walk;
    Start(MoveReady());
}

void Dog::OnHide() {
    GetNode().position = DOG_AWAY;
    SoundMgr::Instance().DogPlay(false);
}

void Dog::bark() {
    // A tap or a timed bark that comes during a bark is dropped, so it does not prolong the one
    // under way.
    if (m_State != DogState::Walk) return;
    m_ChildAnimator->SetBool("Bark", true);
    m_State = DogState::Bark;
}

void Dog::ChangeState(DogState state) {
    m_State = state;
    if (state == DogState::Walk) m_ChildAnimator->SetBool("Bark", false);
}

Routine Dog::MoveReady() {
    const Ticks delay = Delay();
    m_ChildAnimator->enabled = false;
    if (!Appears()) co_return;
    co_await Wait(delay);
    if (Raining()) co_return;
    m_ChildAnimator->enabled = true;
    const int course = Random::Range(1, 4);
    // The handle is kept because RandBark loops without end and Course has to stop it. It is
    // started first, so that the handle is set before Course can get to its Stop.
    m_BarkCor = Start(RandBark());
    Start(Course(course));
}

Routine Dog::RandBark() {
    // Drawn once per show: a dog that gets 14 seconds tries to bark every 14 seconds.
    const Ticks every = Seconds(Random::Range(12.f, 18.f));
    while (true) {
        co_await Wait(every);
        bark();
    }
}

Routine Dog::Course(int course) {
    for (const DogLeg& stretch : CourseOf(course)) {
        // The value -1 leaves the scale alone, so the last stretch of COURSE2 keeps the turned
        // figure of the stretch before it.
        if (stretch.facing >= 0) m_ChildRectTransform->scale.x = stretch.facing == 1 ? -1 : 1;
        Leg leg{stretch.from, stretch.to, stretch.step};
        // Each stretch begins where the one before it ends; a gap between two table rows would
        // show as a jump.
        GetNode().position = stretch.from;
        while (true) {
            // Checked before the step, so the leg's `t` stands still during a bark and the dog
            // walks on from the same spot.
            if (m_State == DogState::Bark) {
                co_await Wait(2200ms);
                ChangeState(DogState::Walk);
                continue;
            }
            if (leg.Advance(GetNode())) break;
            co_await Wait(30ms);
        }
    }
    m_BarkCor.Stop();
    // The third course ends on the map at {740, 470}, so the dog is taken away. The other two end
    // far to the right, past x 1200, and leave it there until the map is hidden.
    if (course == 3) GetNode().position = DOG_AWAY;
}

void Plane::OnShow() {
    GetNode().position = PLANE_START;
    ShowWheels(false);
    Start(Course());
}

void Plane::ShowWheels(bool down) const {
    m_Plane_Wheel->SetShown(down);
    m_Plane_non_Wheel->SetShown(!down);
}

Routine Plane::Course() {
    if (!Appears()) co_return;
    co_await Wait(Delay());
    // The approach is about 1813 long, so a step of 0.001 covers some 1.8 and the landing takes
    // around ten seconds of waits.
    Leg approach{PLANE_START, PLANE_TOUCHDOWN, 0.001f};
    while (!approach.Advance(GetNode())) co_await Wait(10ms);
    ShowWheels(true);
    Leg roll{PLANE_TOUCHDOWN, PLANE_STOP, 0.001f, 5};
    while (!roll.Advance(GetNode())) co_await Wait(10ms);
}

void SpaceCraft::OnCreate() {
    Pos = GetNode().position;
    // The event named "Ignition" plays sound 0; every other event of this animator plays sound 1.
    m_Animator->onEvent.Add(*this, [this](const std::string& name) { SoundPlay(name == "Ignition" ? 0 : 1); });
}

void SpaceCraft::SoundPlay(int order) {
    SoundMgr::Instance().RocketPlay(order == 0 ? 0 : 1, true);
}

void SpaceCraft::OnShow() {
    Start(PlayAnimation());
}

void SpaceCraft::OnHide() {
    m_Animator->enabled = false;
    m_Animator->Restart();
    m_Fire->Hide();
    m_Torso->Show();
    m_Doctor->Hide();
    SoundMgr::Instance().RocketPlay(0, false);
    GetNode().position = Pos;
}

Routine SpaceCraft::PlayAnimation() {
    m_Animator->enabled = false;
    if (!Appears()) co_return;
    co_await Wait(Delay());
    if (Raining()) co_return;
    m_Fire->Show();
    m_Doctor->Show();
    m_Animator->Restart();
    m_Animator->enabled = true;
}

void CloudMove::OnShow() {
    // Taken again at each show. That holds the cloud to its place because OnHide puts it back
    // there; otherwise every show would start from where it had drifted.
    StartPos = GetNode().position;
    Start(Move());
}

Routine CloudMove::Move() {
    float speed = Random::Range(0.1f, 0.3f);
    while (true) {
        // At a speed of 0.2 per 10 ms, the 2300 from re-entry to the wrap take 11500 steps, close
        // to two minutes.
        GetNode().position.x += speed;
        if (GetNode().position.x > CLOUD_WRAP_X) {
            // Every cloud re-enters at height 485, whatever height it started from.
            GetNode().position = CLOUD_REENTRY;
            speed = Random::Range(0.1f, 0.3f);
        }
        co_await Wait(10ms);
    }
}

void ParkAnimation::OnShow() {
    const int language = DataMgr::GetLanguage();
    for (int i = 0; i < std::ssize(GetNode().Children()); ++i) GetNode().Child(i).SetShown(i == language);
    m_Animator->SetInt("Localization", language);
}
