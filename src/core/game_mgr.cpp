/*
 * Starts the managers and sets up the screen when the game scene is created, then passes each
 * frame on to the input manager.
 */
#include "core/game_mgr.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/data_mgr.h"
#include "platform/device/device.h"
#include "ui/input_mgr.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

void GameMgr::Init() {
    CartoonMgr::Instance().Init();
    DataMgr::Instance().Init();
    UIMgr::Instance().Init();
    SoundMgr::Instance().Init();

    Device& device = Device::Instance();
    // Multiplying before dividing matters, as 16 / 9 alone is 1 in whole numbers. A width of 1080
    // gives 1080 * 16 / 9 = 1920.
    device.SetResolution(device.ScreenWidth(), device.ScreenWidth() * 16 / 9);
    device.KeepScreenAwake();
}

void GameMgr::Execute() {
    InputMgr::Instance().Execute();
}

void GameFrameWork::OnFirstFrame() {
    if (Device::Instance().IsMobile()) Device::Instance().SetFrameRate(60);
}
