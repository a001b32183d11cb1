/*
 * Turns move mode on and off. The flag lets Actor::OnDrag act, and making the characters hittable
 * lets a pointer reach them at all, so both change together in one place.
 */
#include "mainscreen/stage/change_position.h"

#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/scene_main.h"
#include "ui/popups/popup_mgr.h"

namespace {

std::vector<Actor*> Characters() {
    return SceneMain::Instance().GetNode().GetAll<Actor>();
}

}  // namespace

void ChangePosition::SetActiveTrue() {
    PopupMgr::Instance().AddPopup(GetNode());
    SetActive(true);
}

void ChangePosition::OnClickReset() {
    // Each actor goes back to the place it noted in TakePlace, not to the middle of its range.
    for (Actor* character : Characters()) character->ResetPosition();
    for (Alba* alba : DataMgr::Instance().main.dataAlba.albaArr) alba->ChangeSpriteOrderAsLast();
}

void ChangePosition::SetActive(bool on) {
    active = on;
    for (Actor* character : Characters()) character->GetNode().hittable = on;
}
