#include "core/data_mgr.h"
#include "minigames/drive_bot.h"
#include "minigames/driving/car_ctrl.h"
#include "minigames/driving/drive_game_mgr.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/driving/drive_traffic.h"
#include "minigames/driving/driving_layout.h"
#include "platform/base/strings.h"
#include "support/game_test.h"
#include "ui/input_mgr.h"
#include "ui/kit/kit.h"

namespace {

class DrivingTest : public GameTest {
protected:
    /// The driving game on a bare area of its own, with a choice button for each car.
    void Open(std::string_view setUp = "") {
        StartAfterIntro(setUp);
        Node& area = kit::Group(Scene::Instance().Root(), "DriveGame", {.size = CANVAS, .shown = false});
        DriveArea parts{.DriveGame = &area};
        for (int car = 0; car < DriveArea::CARS; ++car) {
            parts.carSelect[car] =
                &kit::Button(area, Indexed("btn_car", car), {.at = {0, 300 - 140.f * car}, .text = "car"});
        }
        mgr = &BuildDriveGame(parts);
        mgr->SetButton();
        mgr->_driveInGame->SetButton();
        area.Show();
    }

    void StartRun(int location, int car = 0) {
        Play("tap btn_car" + std::to_string(car) + "\ntap _btn_carSelectPopupYes");
        Play("tap location" + std::to_string(location) + "/btn_select\ntap _btn_driveStartYes");
    }

    DriveInGame& Run() const { return *mgr->_driveInGame; }

    /// Drives until a result shows, or the time is up.
    void Drive(Ticks limit) {
        DriveBot bot(player);
        bool was = false;
        for (Ticks passed{}; passed < limit && !ResultUp(); passed += FRAME) {
            bot.Frame();
            if (carCtrl::crashed && !was) {
                std::printf("crash at %.1f km car %.0f,%.0f:", Run()._CurrentDisTance_D,
                            Matches("_carCtrl")[0]->position.x, Matches("_carCtrl")[0]->position.y);
                ForEachShown([](Node& n) {
                    if (n.tag == "Car") {
                        auto r = n.CanvasRect();
                        std::printf(" [%s %.0f..%.0f x %.0f..%.0f]", n.name.c_str(), r.min.x, r.max.x, r.min.y,
                                    r.max.y);
                    }
                });
                std::printf("\n");
            }
            was = carCtrl::crashed;
        }
        bot.Lift();
    }

    bool ResultUp() const {
        return Run()._MissionClearPopup->IsShown() || Run()._FailPopup->IsShown() || Run()._InGamePopup->IsShown();
    }

    DriveGameMgr* mgr = nullptr;
};

}  // namespace

TEST_F(DrivingTest, APlayerWhoWatchesTheRoadClearsTheFirstLocation) {
    Open();
    StartRun(0);
    Drive(120s);
    Play("shot /tmp/drv/clear0.png");
    EXPECT_TRUE(Run()._MissionClearPopup->IsShown()) << Run()._carCtrl->_HeartCount;
}

TEST_F(DrivingTest, APlayerWhoWatchesTheRoadClearsTheLastLocation) {
    Open("set LocationOpenState9 int 1");
    StartRun(9, 3);
    Drive(180s);
    Play("shot /tmp/drv/clear9.png");
    EXPECT_TRUE(Run()._MissionClearPopup->IsShown()) << Run()._carCtrl->_HeartCount << " " << Run()._CurrentDisTance_D;
}

TEST_F(DrivingTest, Shots) {
    Open("set LocationOpenState9 int 1");
    Play("tap btn_car2\nshot /tmp/drv/s_car.png\ntap _btn_carSelectPopupYes\nwait 0.5\nshot /tmp/drv/s_list.png");
    Play(
        "tap location9/btn_select\nwait 0.5\nshot /tmp/drv/s_start.png\ntap _btn_driveStartYes\nwait 6\nshot "
        "/tmp/drv/s_run.png");
    Play("wait 30\nshot /tmp/drv/s_after.png");
}
