/*
 * Checks when the gym holds a belt test, how a drill counts towards the next one, and what the
 * shelf shows for a belt. Visit starts a game in town with a chosen attendance and belt and walks
 * in, so a test that needs a second visit kills the running game first.
 */
#include "town/venues/martial_gym.h"

#include "core/data_mgr.h"
#include "town/town_visit.h"

namespace {

class MartialGymTest : public TownVisitTest {
protected:
    static DataTown& Town() { return DataMgr::Instance().town; }

    void Visit(int attendance, int belt) {
        StartInTown("set martialGymAttendNum int " + std::to_string(attendance) + "\nset martialBelt int " +
                    std::to_string(belt) + "\nset isMenuDones13 bool false");
        Enter("martialGym");
    }
};

}  // namespace

TEST_F(MartialGymTest, EveryTenthVisitIsATestDayWhileABeltIsLeft) {
    struct Case {
        int attendance, belt;
        bool test;
    };
    // A test needs a multiple of ten above zero and a belt below 24: visit 30 with belt 23 has
    // one, visit 40 with belt 24 does not.
    for (const Case c :
         {Case{0, 0, false}, Case{9, 0, false}, Case{10, 0, true}, Case{30, 23, true}, Case{40, 24, false}}) {
        EXPECT_EQ(SceneTown_MartialGym::IsTestDay(c.attendance, c.belt), c.test) << c.attendance << " " << c.belt;
    }
    Visit(20, 3);
    Play("expect shown btn_test\nexpect shown btn_giveup\nexpect hidden btn_punch\nexpect hidden btn_training");
}

// Giving up the test is a plain drill: the day counts, and the next visit is an ordinary one.
TEST_F(MartialGymTest, ADrillCountsTheVisitAndTellsHowFarTheTestIs) {
    Visit(9, 0);
    Play("expect text txt_attendence 9\ntap btn_kick\nexpect text txt_remainNum Next visit is belt test day");
    EXPECT_EQ(Town().martialGymAttendNum, 10);
    Play("tap btn_goNextPage\nexpect text townCartoon/txt_dialog been here today\nexpect hidden btn_getItem");
    Play("kill");
    Visit(10, 0);
    // Giving up raises the count from 10 to 11, and the next test is at 20, hence 9 more.
    Play("tap btn_giveup\nexpect text txt_remainNum 9 more visits");
    EXPECT_EQ(Town().martialGymAttendNum, 11);
}

TEST_F(MartialGymTest, TheShelfShowsTheBeltsEarnedAndTheDanPlate) {
    struct Case {
        int belt, shown;
        const char* plate;
    };
    // Belt 0 already fills one place, so belt + 1 are shown, up to the eight there are. From belt
    // 8 on the plate appears and reads belt - 6: 8 gives Dan 2, 24 gives Dan 18.
    for (const Case c : {Case{0, 1, nullptr}, Case{7, 8, nullptr}, Case{8, 8, "Dan 2"}, Case{24, 8, "Dan 18"}}) {
        Visit(1, c.belt);
        int shown = 0;
        for (int i = 0; i < 8; ++i) shown += ShownNode("beltCollectionParent").Child(i).IsShown();
        EXPECT_EQ(shown, c.shown) << c.belt;
        c.plate ? Play(std::string("expect text rankPlate ") + c.plate) : Play("expect hidden rankPlate");
        Play("kill");
    }
}
