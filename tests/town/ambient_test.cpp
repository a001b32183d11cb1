#include "town/ambient/ambient.h"

#include <cmath>
#include <functional>

#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"
#include "town/scene_town.h"
#include "ui/sound_mgr.h"

namespace {

class AmbientTest : public GameTest {
protected:
    template <class Actor>
    static Actor& Find(const char* name) {
        return *SceneTown::Instance().main->Find(name)->Get<Actor>();
    }

    /// Which of the mole, rabbit, cat, dog and spacecraft came out during one look at the map, long enough for all.
    std::array<bool, 5> OneLook() {
        std::array<bool, 5> out{};
        Play("tap tab_town");
        for (int tenth = 0; tenth < 170; ++tenth) {
            Play("wait 0.1");
            const std::array<bool, 5> now{
                Find<Mole>("mole").m_ChildAnimator->enabled, Find<Rabbit>("rabbit").m_Animator->enabled,
                Find<Cat>("cat").m_ChildAnimator->enabled, Find<Dog>("dog").m_ChildAnimator->enabled,
                Find<SpaceCraft>("spaceCraft").m_Animator->enabled};
            for (int i = 0; i < 5; ++i) out[i] = out[i] || now[i];
        }
        Play("tap btn_goSceneMain");
        return out;
    }

    /// Opens the town until the condition holds within one look at the map, and leaves the town open there.
    bool LookUntil(const std::function<bool()>& ready) {
        for (int look = 0; look < 24; ++look) {
            Play("tap tab_town");
            for (int tenth = 0; tenth < 300; ++tenth) {
                if (ready()) return true;
                Play("wait 0.1");
            }
            Play("tap btn_goSceneMain");
        }
        return false;
    }

    /// Waits up to that many seconds for the condition.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            if (done()) return true;
            Play("wait 0.1");
        }
        return done();
    }
};

}  // namespace

TEST_F(AmbientTest, RainKeepsTheAnimalsAndTheLaunchAwayAndTheGardensVisitTheMoleAndRabbit) {
    struct Case {
        const char* setUp;
        std::array<bool, 5> mayAppear;
    };
    for (const Case& c :
         {Case{"set todayRainOnTime int 12\nset townCurrentTime int 12", {}},
          Case{"set isMenuDones16 bool true\nset townCurrentTime int 12\nset todayRainOnTime int 30",
               {false, false, true, true, true}},
          Case{"set isMenuDones16 bool false\nset todayRainOnTime int 30", {true, true, true, true, true}}}) {
        StartAfterIntro(c.setUp);
        std::array<bool, 5> seen{};
        for (int look = 0; look < 8; ++look) {
            const auto once = OneLook();
            for (int i = 0; i < 5; ++i) seen[i] = seen[i] || once[i];
        }
        // Eight looks at even odds leave each a chance of 1 in 256 of staying away every time.
        EXPECT_EQ(seen, c.mayAppear) << c.setUp;
        Play("quit");
    }
}

TEST_F(AmbientTest, TappedAnimalsAnswerOnlyInTheirOwnMoments) {
    StartAfterIntro("set todayRainOnTime int 30");
    auto& sound = SoundMgr::Instance();
    using MoleState = Mole::MoleState;
    Mole& mole = Find<Mole>("mole");
    auto moleIs = [&](MoleState state) { return [&mole, state] { return mole.m_State == state; }; };

    // A mole getting ready to pop up again shrugs a tap off; one that is up is hit, squeaks and goes 4 s later.
    ASSERT_TRUE(LookUntil([&] { return mole.m_ChildAnimator->enabled && mole.m_State == MoleState::Ready; }));
    Play("tap mole");
    EXPECT_EQ(mole.m_State, MoleState::Ready);
    EXPECT_FALSE(sound.MolePlayer.IsPlaying());
    ASSERT_TRUE(WaitFor(moleIs(MoleState::non_touch), 9));
    Play("tap mole");
    EXPECT_EQ(mole.m_State, MoleState::touch);
    EXPECT_TRUE(sound.MolePlayer.IsPlaying());
    Play("wait 3.5");
    EXPECT_NE(mole.GetNode().position.x, 1600);
    Play("wait 4.1");
    EXPECT_EQ(mole.GetNode().position.x, 1600);
    Play("tap btn_goSceneMain");

    // A rabbit on its way to the carrot walks on; a tap while it eats sends it home at once, and silences it.
    Rabbit& rabbit = Find<Rabbit>("rabbit");
    ASSERT_TRUE(LookUntil([&] { return rabbit.m_Animator->enabled && rabbit.GetNode().position.x < 1000; }));
    Play("tap rabbit");
    EXPECT_EQ(rabbit.m_State, Rabbit::RabbitState::Walk);
    ASSERT_TRUE(WaitFor([&] { return rabbit.m_State == Rabbit::RabbitState::Carrot; }, 2));
    EXPECT_TRUE(sound.RabbitPlayer.IsPlaying());
    Play("tap rabbit");
    EXPECT_EQ(rabbit.m_State, Rabbit::RabbitState::Walk);
    EXPECT_FALSE(sound.RabbitPlayer.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return rabbit.GetNode().position.x == 1100; }, 2));
    Play("tap btn_goSceneMain");

    // A tapped cat mews for 2.8 s and walks on. It comes in from beyond the map's edge.
    Cat& cat = Find<Cat>("cat");
    ASSERT_TRUE(LookUntil([&] {
        const float x = cat.GetNode().position.x;
        return cat.m_ChildAnimator->enabled && cat.m_State == Cat::CatState::Walk && x < 1000 && x > 700;
    }));
    Play("tap cat");
    EXPECT_EQ(cat.m_State, Cat::CatState::Mew);
    Play("wait 2.5");
    EXPECT_EQ(cat.m_State, Cat::CatState::Mew);
    EXPECT_TRUE(WaitFor([&] { return cat.m_State != Cat::CatState::Mew; }, 0.6f));
    Play("tap btn_goSceneMain");

    // A tapped dog barks and stands for 2.2 s; a second tap in the bark changes nothing. The cat and the plane,
    // which pass in front of it, are kept well away from where it is tapped.
    Dog& dog = Find<Dog>("dog");
    const Node& plane = *SceneTown::Instance().main->Find("plane");
    ASSERT_TRUE(LookUntil([&] {
        const Vec2 at = dog.GetNode().position;
        return dog.m_ChildAnimator->enabled && dog.m_State == Dog::DogState::Walk && std::abs(at.x) < 900 &&
               at.y > -200 && at.y < 400 && (cat.GetNode().position - at).Length() > 300 &&
               (plane.position - at).Length() > 500;
    }));
    Play("tap dog");
    EXPECT_EQ(dog.m_State, Dog::DogState::Bark);
    const Vec2 standing = dog.GetNode().position;
    Play("wait 1\ntap dog\nwait 1");
    EXPECT_EQ(dog.m_State, Dog::DogState::Bark);
    EXPECT_EQ(dog.GetNode().position, standing);
    EXPECT_TRUE(WaitFor([&] { return dog.m_State == Dog::DogState::Walk; }, 0.5f));
}

TEST_F(AmbientTest, ThePlaneLandsOnItsWheelsAndTheLaunchIsHeardUntilTheMapCloses) {
    StartAfterIntro("set todayRainOnTime int 30");
    Node& plane = *SceneTown::Instance().main->Find("plane");
    const Node& wheels = *plane.Find("wheelsDown");
    ASSERT_TRUE(LookUntil([&] { return wheels.IsShown(); }));
    EXPECT_FALSE(plane.Find("wheelsUp")->IsShown());
    EXPECT_TRUE(WaitFor([&] { return plane.position == Vec2{1600, -470}; }, 20));
    Play("tap btn_goSceneMain");

    SpaceCraft& craft = Find<SpaceCraft>("spaceCraft");
    const AudioPlayer& rocket = SoundMgr::Instance().RocketPlayer;
    ASSERT_TRUE(LookUntil([&] { return craft.m_Animator->enabled; }));
    EXPECT_TRUE(craft.m_Fire->IsShown());
    ASSERT_TRUE(WaitFor([&] { return rocket.IsPlaying(); }, 1));
    EXPECT_EQ(rocket.Clip(), "effects/rocket_ignition");
    EXPECT_TRUE(WaitFor([&] { return rocket.Clip() == "effects/rocket_launch"; }, 2));
    Play("tap btn_goSceneMain");
    EXPECT_FALSE(rocket.IsPlaying());
    EXPECT_FALSE(craft.m_Fire->IsShownItself());
    EXPECT_TRUE(craft.m_Torso->IsShownItself());
}
