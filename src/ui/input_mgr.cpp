/*
 * Reads the frame's back key and touches, raises the matching events and then lets auto-touch take
 * its turn. HandleTouch sends a touch to the mini-game or to the screen; when it returns false,
 * the frame ends before AutoTouch. While an ad shows, only AutoTouch runs.
 */
#include "ui/input_mgr.h"

#include "core/data_mgr.h"
#include "platform/device/device.h"
#include "platform/input/pointer.h"
#include "services/ads/admob_ads.h"
#include "ui/bottom_bar.h"
#include "ui/option/option.h"
#include "ui/popups/popup_mgr.h"
#include "ui/ui_mgr.h"

void InputMgr::Execute() {
    if (DataMgr::Instance().admob->IsShowing()) return AutoTouch();

    const Input& input = Input::Instance();
    if (input.WentDown(Key::Back) && !bSaving) OnPressBackButton();

    // A desktop has its one mouse, and no auto-touch.
    const bool mobile = Device::Instance().IsMobile();
    const std::vector<Touch>& touches = input.Touches();
    const int fingerCount = std::min(static_cast<int>(touches.size()), mobile ? fingerMax : 1);
    for (int i = 0; i < fingerCount; ++i) {
        if (!HandleTouch(touches[i], touches[0])) return;
    }
    AutoTouch();
}

bool InputMgr::HandleTouch(const Touch& touch, const Touch& primary) const {
    const bool began = touch.phase == TouchPhase::Began;
    if (isMiniGame) {
        // A finger that did not just land reports the first finger's position, so two held fingers
        // raise OnMiniGameTouch twice with the same point.
        const Vec2 point = began ? touch.position : primary.position;
        if (touch.phase == TouchPhase::Ended || point.y >= TOUCH_MAX_Y) return true;
        OnMiniGameTouch(point);
        if (began) OnMiniGameTouchBegan(point);
    } else if (began && touch.position.y > TOUCH_MIN_Y) {
        if (primary.overInterface || UIMgr::Instance().IsTownShown()) return false;
        OnTouchScreen(touch.position);
    }
    return true;
}

void InputMgr::AutoTouch() {
    if (!Device::Instance().IsMobile() || UIMgr::Instance().IsTownShown()) return;
    const DataMain& main = DataMgr::Instance().main;
    const bool active = (main.dataItem.autotouch && main.isAutoTouchOn) || main.adAutoTouchTime > 0;
    if (!active) return;
    autoTouchCheckTime += FRAME;
    if (autoTouchCheckTime < 100ms) return;
    // The remainder is dropped: a count that reached 112 ms starts again from zero, so events are
    // at least 100 ms of counted frames apart.
    autoTouchCheckTime = {};
    OnAutoTouchItem();
}

void InputMgr::OnPressBackButton() {
    auto& popups = PopupMgr::Instance();
    // With nothing open, the back key opens the options panel.
    popups.IsEmpty() ? popups.AddPopup(UIMgr::Instance().bottomBar->option->GetNode()) : popups.RemovePopup();
}
