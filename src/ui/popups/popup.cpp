/*
 * Fills the shared panels with their words and pictures and opens them. A caller shows a panel
 * first and attaches the continuation second, since the handler goes to whichever popup is then on
 * top of the stack. Names and descriptions are looked up by the item's id in the current language.
 */
#include "ui/popups/popup.h"

#include "mainscreen/offline/remain_time_popup.h"
#include "platform/lang/languages.h"
#include "town/car_showroom/scene_town_car_showroom.h"
#include "town/mall/scene_town_mall.h"
#include "ui/popups/popup_mgr.h"

void Popup::AddOnTouchEvent(const Owner& owner, Action handler) {
    const Node* top = PopupMgr::Instance().IsPeek();
    // An empty stack and a top node without a BasePopup both give null, and the assertion stops on
    // either.
    auto* popup = top ? top->Get<BasePopup>() : nullptr;
    assert(popup && "show the popup first");
    popup->SetOnTouchYes(owner.Guard(std::move(handler)));
}

void Popup::ShowDefaultPopup_2(Sprite sprite, std::string text, std::string title) {
    txt_defaultPopup_title_2->Set(std::move(title));
    defaultPopup_2->Open(sprite, std::move(text));
}

void Popup::ShowRemainTimePopup(std::string text) {
    // This panel is pushed by its node and not through Open, so its text has to be set first.
    remainTimePopup->txt_remainTimePopup->Set(std::move(text));
    PopupMgr::Instance().AddPopup(remainTimePopup->GetNode());
}

void Popup::ShowCostumePopup(int id) {
    txt_costumeName->Set(Tr("Cloth", id));
    costumePopup->Open(SceneTown_Mall::beggarSpriteArr(id), Tr("ClothInfo", id));
}

void Popup::ShowCarShowroomPopup(int id) {
    txt_carName->Set(Tr("Car", id));
    carshowroomPopup->Open(SceneTown_CarShowroom::carIconArr(id), Tr("CarShowroomInfo"));
}

void Popup::ShowLoginPopup() {
    obj_LoginPopup->Open(Tr("MsgLoginCheck"));
}
