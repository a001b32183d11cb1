#include "town/ambient/ambient.h"

#include "core/data_mgr.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"
#include "town/scene_town.h"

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
