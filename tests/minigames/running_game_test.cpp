#include "minigames/runner/running_game.h"

#include "core/data_mgr.h"
#include "platform/physics/physics.h"
#include "platform/store/store.h"
#include "platform/widgets/image.h"
#include "town/town_visit.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"

namespace {

class RunningGameTest : public TownVisitTest {
protected:
    static RunningGame& Game() { return *Matches("RunningGame").front()->Get<RunningGame>(); }
    static bool MiniGame() { return InputMgr::Instance().isMiniGame; }

    /// From the park's door to the runner, ready to start.
    void OpenRunner(std::string_view setUp = "") {
        StartInTown(setUp);
        Enter("park");
        Play("tap btn_startRunning\nexpect shown RunningGame/btn_gameStart");
    }

    /// The hurdles on the screen, by the canvas x of their middles.
    static std::vector<float> Hurdles() {
        std::vector<float> xs;
        for (Node* hurdle : Matches("RunningGame/hurdlePool")) {
            for (const auto& child : hurdle->Children()) {
                if (child->IsShown()) xs.push_back(child->CanvasRect().Centre().x);
            }
        }
        return xs;
    }

    static float FigureX() { return ShownNode("RunningGame/image_character").CanvasRect().Centre().x; }

    /// Jumps as each hurdle comes close, judging its speed by how far it moved since the last frame, until the
    /// distance shown reaches the goal or the run ends.
    void RunTo(float metres) {
        const Vec2 jump = ShownNode("RunningGame/btn_jump").CanvasRect().Centre();
        std::vector<float> before = Hurdles();
        for (int frame = 0; frame < 60 * 120 && Game().score < metres; ++frame) {
            const std::vector<float> now = Hurdles();
            float ahead = 1e9;
            for (float x : now) {
                if (x > FigureX() - 10) ahead = std::min(ahead, x - FigureX());
            }
            float speed = 0;
            for (size_t i = 0; i < std::min(now.size(), before.size()); ++i)
                speed = std::max(speed, before[i] - now[i]);
            before = now;
            // The top of a jump comes about 0.38 s after the press.
            const bool jumpNow = speed > 0 && ahead < speed * 60 * 0.36f && ahead > speed * 60 * 0.2f;
            jumpNow ? player.Touch(jump) : player.Wait(FRAME);
            if (!Matches("defaultPopup").empty() && Matches("defaultPopup").front()->IsShown()) break;
        }
    }
};

using RunningCourseTest = SceneTest;

}  // namespace

TEST_F(RunningGameTest, AHurdleIsInTheWayJustBehindHisMiddleAndBelowHisClearance) {
    struct Case {
        Vec2 hurdle;
        bool touches;
    };
    const Vec2 figure{-200, 0};
    for (const Case c :
         {Case{{-225, 0}, true}, Case{{-201, 119}, true}, Case{{-249, -119}, true}, Case{{-200, 0}, false},
          Case{{-250, 0}, false}, Case{{-225, 120}, false}, Case{{-190, 0}, false}}) {
        EXPECT_EQ(RunningGame::Touches(c.hurdle, figure), c.touches) << c.hurdle.x << ", " << c.hurdle.y;
    }
}

// Two neighbours that go by in the same frame both go, and the one after them still moves.
TEST_F(RunningCourseTest, HurdlesThatGoByTogetherAllLeaveAndTheRestMoveOn) {
    std::vector<Node*> hurdles;
    for (float x : {-390.f, -395.f, -100.f}) {
        Node& hurdle = Root().AddChild("hurdle");
        hurdle.position.x = x;
        hurdles.push_back(&hurdle);
    }
    const std::vector<Node*> all = hurdles;
    EXPECT_EQ(RunningGame::MoveHurdles(hurdles, 20), 2);
    ASSERT_EQ(hurdles.size(), 1u);
    EXPECT_EQ(hurdles.front(), all[2]);
    EXPECT_EQ(all[2]->position.x, -120);
    EXPECT_FALSE(all[0]->IsShownItself());
    EXPECT_FALSE(all[1]->IsShownItself());
}

// Before the first hurdle comes, the course is empty, and the run goes on untouched.
TEST_F(RunningGameTest, AnEmptyCourseEndsNothing) {
    OpenRunner();
    Play("tap RunningGame/btn_gameStart\nwait 0.4");
    EXPECT_TRUE(Game().hurdleList.empty());
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_GT(Game().score, 0);
}

TEST_F(RunningGameTest, APlayerWhoDoesNothingFallsAtTheFirstHurdleAndIsPaidDoubleForAFirstBest) {
    OpenRunner("set cash double 0");
    EXPECT_TRUE(MiniGame());
    Play("expect text RunningGame/txt_bestScore Best: 0.0 M\ntap RunningGame/btn_gameStart\nwait 12");
    Play("expect shown RunningGame/btn_gameRestart\nexpect shown RunningGame/btn_gameExit\nexpect hidden btn_jump");
    Play("expect text defaultPopup new best bonus\nexpect shown RunningGame/txt_newBest");
    auto& data = DataMgr::Instance();
    const float score = Game().score;
    EXPECT_GT(score, 1);
    EXPECT_EQ(data.town.parkGameBestScore, score);
    Play("tap btn_defaultPopupYes");
    EXPECT_DOUBLE_EQ(data.cash, 2 * score * data.GetTotalCashPerTab());
    Play("kill");
    player.WithStore([&](Store& store) { EXPECT_EQ(store.GetFloat("parkGameBestScore", 0), score); });
}

// The hurdles of the last run stay where they stopped, so a second idle run ends sooner, below the best: it pays
// the plain reward and leaves the best alone.
TEST_F(RunningGameTest, ARunShortOfTheBestPaysThePlainReward) {
    OpenRunner("set cash double 0\nset parkGameBestScore float 500");
    Play("tap RunningGame/btn_gameStart\nwait 12\nexpect hidden RunningGame/txt_newBest");
    auto& data = DataMgr::Instance();
    const float score = Game().score;
    const int left = Game().currentHurdleNum;
    Play("tap btn_defaultPopupYes\ntap RunningGame/btn_gameRestart\nexpect text RunningGame/txt_score 0.0 M");
    EXPECT_EQ(Game().currentHurdleNum, left);
    EXPECT_DOUBLE_EQ(data.cash, score * data.GetTotalCashPerTab());
    EXPECT_EQ(data.town.parkGameBestScore, 500);
}

TEST_F(RunningGameTest, ASecondPressInMidAirDoesNothing) {
    OpenRunner();
    Play("tap RunningGame/btn_gameStart\nwait 0.3\ntap RunningGame/btn_jump\nwait 0.1");
    const float rising = Game().rigidBody->Velocity().y;
    EXPECT_GT(rising, 0);
    Play("tap RunningGame/btn_jump");
    EXPECT_LT(Game().rigidBody->Velocity().y, rising);
    Play("wait 1.2\ntap RunningGame/btn_jump\nwait 0.05");
    EXPECT_GT(Game().rigidBody->Velocity().y, 0) << "a landed runner jumps again";
}

// The hurdles and the ground move in every frame, and so does the figure in the air, whose jump is physics.
TEST_F(RunningGameTest, HurdlesGroundAndTheFigureGlideFromFrameToFrame) {
    OpenRunner();
    Play("tap RunningGame/btn_gameStart\nwait 1.5");
    ASSERT_FALSE(Game().hurdleList.empty());
    Node* hurdle = Game().hurdleList.back();
    ExpectGlides("a hurdle", [hurdle] { return hurdle->WorldPosition().x; });
    ExpectGlides(
        "the ground", [] { return Game().bg->scroll.x; }, 12, 1);
    Play("tap RunningGame/btn_jump");
    ExpectGlides(
        "the figure", [] { return Game().character->WorldPosition().y; }, 6);
}

TEST_F(RunningGameTest, APlayerWhoJumpsInTimeRunsAHundredMetres) {
    OpenRunner();
    Play("tap RunningGame/btn_gameStart");
    RunTo(100);
    Play("expect hidden defaultPopup\nexpect text RunningGame/txt_score 100");
    EXPECT_GT(Game().moveSpeed, RunningGame::START_SPEED + 300);
}

// However the player leaves in mid-run, the flag is cleared, the town's music and title bars are back; the next
// visit, the next day, runs from the start.
TEST_F(RunningGameTest, LeavingInMidRunRestoresTheTownAndTheNextVisitRuns) {
    for (const char* leave : {"tap menuTitleBar/btn_close", "key back"}) {
        OpenRunner("set isMenuDones7 bool false");
        Play("tap RunningGame/btn_gameStart\nwait 2\n" + std::string(leave) + "\nwait 1");
        EXPECT_FALSE(MiniGame()) << leave;
        EXPECT_TRUE(SoundMgr::Instance().CompareCurrentBGSound(eBG_SOUND::town)) << leave;
        Play("expect hidden RunningGame\nexpect hidden defaultPopup\nexpect shown map_park\nexpect shown btn_nextDay");
        Play("tap btn_nextDay\ntap btn_usePopupYes");
        Enter("park");
        Play("tap btn_startRunning\nexpect text RunningGame/txt_score 0.0 M\ntap RunningGame/btn_gameStart");
        RunTo(20);
        EXPECT_GE(Game().score, 20) << leave;
        Play("kill");
    }
}
