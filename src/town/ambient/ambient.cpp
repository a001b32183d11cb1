/*
 * The mole, the rabbit and the cat each run as a coroutine that OnShow starts once it has set the
 * state. The coroutine draws lots with Appears, waits out a Delay and then moves or animates the
 * actor. Taps reach the mole and the cat through m_State, which their running coroutine reads
 * again after its waits. A tap on the rabbit starts a second routine, ComeIn, instead.
 */
#include "town/ambient/ambient.h"

#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/widgets/button.h"
#include "town/scene_town_sky.h"
#include "ui/sound_mgr.h"

namespace {

constexpr Vec2 MOLE_HOLE{860, 160};
constexpr Vec2 MOLE_AWAY{1600, 160};
constexpr Vec2 RABBIT_HOME{1100, 240};
constexpr Vec2 RABBIT_CARROT{815, 240};
constexpr Vec2 CAT_START{1400, 108};
constexpr Vec2 CAT_END{550, 108};

bool GardenVisited() {
    return DataMgr::Instance().town.IsMenuDone(eTOWN_MENU::farm);
}

/// Faces the way it was drawn, or the other way.
void Face(Node& node, bool back) {
    node.scale.x = back ? -1 : 1;
}

void OnTap(Component& actor, Action action) {
    actor.GetNode().Add<Button>().onClick.Add(actor, std::move(action));
}

}  // namespace

bool Appears() {
    return Random::Range(0, 10) < 5;
}

Ticks Delay() {
    return Seconds(Random::Range(3.f, 15.f));
}

bool Raining() {
    return SceneTown_Sky::Instance().m_todayWeather == 1;
}

bool Leg::Advance(Node& node) {
    // The place is computed from `t`, not from where the node stands, so a move made elsewhere is
    // overwritten at the next step. The rabbit's way out is 285 long with a step of 0.01, which
    // makes 2.85 a step: after 99 steps 2.85 remain, more than the tolerance of 2, and the 100th
    // step ends it. The tolerance also catches a `t` that rounding leaves just under 1.
    t += step;
    const Vec2 at = from + (to - from) * t;
    if ((to - at).Length() < tolerance || t >= 1) {
        node.position = to;
        return true;
    }
    node.position = at;
    return false;
}

void Mole::SetTouch(int touch) {
    if (touch == 0) m_State = MoleState::non_touch;
    if (touch == 1) m_State = MoleState::touch;
    if (touch == 2) m_State = MoleState::Ready;
}

void Mole::OnCreate() {
    OnTap(*this, [this] {
        // A tap counts in non_touch alone. OnShow starts in Ready, so taps during the delay do
        // nothing until SetTouch(0) opens the mole to them.
        if (m_State != MoleState::non_touch) return;
        m_ChildAnimator->SetBool("Touch", true);
        m_State = MoleState::touch;
        SoundMgr::Instance().MolePlay();
    });
}

void Mole::OnShow() {
    m_State = MoleState::Ready;
    Start(ComeInAndOut());
}

void Mole::OnHide() {
    GetNode().position = MOLE_AWAY;
    m_ChildAnimator->enabled = false;
}

Routine Mole::ComeInAndOut() {
    m_ChildAnimator->enabled = false;
    if (!Appears()) co_return;
    const Ticks delay = Delay();
    const Ticks ready = Seconds(Random::Range(6.f, 8.f));
    co_await Wait(delay);
    // Asked after the wait, so that a farm menu done or rain begun in the meantime still keeps the
    // mole away.
    if (GardenVisited()) {
        GetNode().position = MOLE_AWAY;
        co_return;
    }
    if (Raining()) co_return;

    GetNode().position = MOLE_HOLE;
    m_ChildAnimator->SetBool("Touch", false);
    m_ChildAnimator->SetBool("Ready", false);
    m_ChildAnimator->enabled = true;
    co_await Wait(1s);
    SetTouch(0);
    while (true) {
        if (m_State == MoleState::non_touch) {
            co_await Wait(3s);
            // A tap during the three seconds has already set `touch`. Without this check the next
            // line would overwrite it, and the loop would miss the branch that sends the mole off.
            if (m_State == MoleState::touch) continue;
            m_State = MoleState::Ready;
            m_ChildAnimator->SetBool("Ready", true);
        } else if (m_State == MoleState::Ready) {
            co_await Wait(ready);
            if (m_State == MoleState::touch) continue;
            m_State = MoleState::non_touch;
            m_ChildAnimator->SetBool("Ready", false);
        } else {
            // The way out of the loop: an untapped mole goes on alternating 3 seconds of non_touch
            // with its 6 to 8 seconds of Ready.
            co_await Wait(4s);
            GetNode().position = MOLE_AWAY;
            m_ChildAnimator->SetBool("Touch", false);
            co_return;
        }
    }
}

void Rabbit::OnCreate() {
    OnTap(*this, [this] { RabbitComeIn(); });
}

void Rabbit::OnShow() {
    GetNode().position = RABBIT_HOME;
    Face(GetNode(), false);
    // Walk makes RabbitComeIn return at once, so taps are ignored until the carrot is reached.
    m_State = RabbitState::Walk;
    m_Animator->SetBool("Carrot", false);
    Start(ComeOut());
}

void Rabbit::OnHide() {
    SoundMgr::Instance().RabbitPlay(false);
}

Routine Rabbit::ComeOut() {
    m_Animator->enabled = false;
    if (GardenVisited() || !Appears()) co_return;
    co_await Wait(Delay());
    if (Raining()) co_return;
    m_Animator->enabled = true;
    Leg leg{RABBIT_HOME, RABBIT_CARROT, 0.01f};
    while (!leg.Advance(GetNode())) co_await Wait(10ms);
    m_Animator->SetBool("Carrot", true);
    m_State = RabbitState::Carrot;
    SoundMgr::Instance().RabbitPlay(true);
    co_await Wait(10s);
    // A tap within the ten seconds has already sent the rabbit home and left the state at Walk.
    if (m_State == RabbitState::Carrot) RabbitComeIn();
}

void Rabbit::RabbitComeIn() {
    if (m_State != RabbitState::Carrot) return;
    m_Animator->SetBool("Carrot", false);
    Face(GetNode(), true);
    // Leaving Carrot before the routine starts is what keeps a second tap from starting another
    // walk home.
    m_State = RabbitState::Walk;
    SoundMgr::Instance().RabbitPlay(false);
    Start(ComeIn());
}

Routine Rabbit::ComeIn() {
    // With a tolerance of 5 the walk ends one step sooner than the way out: after 99 steps 2.85
    // remain, and the node is set on its home.
    Leg leg{RABBIT_CARROT, RABBIT_HOME, 0.01f, 5};
    while (!leg.Advance(GetNode())) co_await Wait(10ms);
}

void Cat::OnCreate() {
    OnTap(*this, [this] { ChangeState(CatState::Mew); });
    m_ChildAnimator->onEvent.Add(*this, [](const std::string&) { SoundMgr::Instance().CatPlay(true); });
}

void Cat::OnShow() {
    GetNode().position = CAT_START;
    m_State = CatState::Walk;
    Start(Move());
}

void Cat::OnHide() {
    GetNode().position = CAT_START;
    SoundMgr::Instance().CatPlay(false);
}

// Lick, Stretch and Jump are one-time triggers, but Mew is a flag that stays up until Move clears
// it after its 2.8 seconds.
void Cat::ChangeState(CatState state) {
    m_State = state;
    if (state == CatState::Lick) m_ChildAnimator->SetTrigger("Lick");
    if (state == CatState::Stretch) m_ChildAnimator->SetTrigger("Stretch");
    if (state == CatState::Jump) m_ChildAnimator->SetTrigger("Jump");
    if (state == CatState::Mew) m_ChildAnimator->SetBool("Mew", true);
}

Routine Cat::Move() {
    m_ChildAnimator->enabled = false;
    if (!Appears()) co_return;
    co_await Wait(Delay());
    if (Raining()) co_return;
    m_ChildAnimator->enabled = true;
    GetNode().position = CAT_START;
    Leg leg{CAT_START, CAT_END, 0.003f};
    int motion = Random::Range(0, 2);
    float motionDelay = Random::Range(5.f, 20.f);
    float counter = 0;
    while (true) {
        switch (m_State) {
            case CatState::Walk: leg.Advance(GetNode()); break;
            case CatState::Lick:
            case CatState::Stretch:
                co_await Wait(m_State == CatState::Lick ? 2500ms : 2000ms);
                // The cat may have been tapped while it was licking or stretching. Mew is then
                // kept, and the next pass gives it its full time.
                if (m_State != CatState::Mew) ChangeState(CatState::Walk);
                break;
            case CatState::Mew:
                co_await Wait(2800ms);
                m_ChildAnimator->SetBool("Mew", false);
                ChangeState(CatState::Walk);
                break;
            case CatState::Jump: break;
        }
        // This test, not the result of Advance, ends the walk. Its limit of 2 equals the leg's
        // tolerance, and Advance has by then put the node exactly on CAT_END.
        if ((GetNode().position - CAT_END).Length() < 2) {
            ChangeState(CatState::Jump);
            co_await Wait(2s);
            GetNode().position = CAT_START;
            co_return;
        }
        // `motionDelay` is counted in passes, not seconds: at 0.05 a pass of 20 ms, a delay of 5
        // is reached after about 100 passes, or some 2 seconds of walking. The long waits for a
        // motion add nothing to it.
        if (counter >= motionDelay) {
            ChangeState(motion == 1 ? CatState::Stretch : CatState::Lick);
            counter = 0;
            motion = Random::Range(0, 2);
            motionDelay = Random::Range(5.f, 20.f);
        }
        counter += 0.05f;
        co_await Wait(20ms);
    }
}
