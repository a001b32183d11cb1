/*
 * Passes the panel's calls on to the car rows. Showing the page again renews the icons and has
 * each row check its own state.
 */
#include "town/car_showroom/scene_town_car_showroom.h"

#include "platform/base/strings.h"
#include "town/mall/car_item.h"

Sprite SceneTown_CarShowroom::carIconArr(int k) {
    return Indexed("town/cars#", k);
}

void SceneTown_CarShowroom::Init() {
    for (int k = 0; k < CAR_LENGTH; ++k) carArr[k]->Init(k);
    carParent->Show();
    OpenCheck();
    initialised = true;
}

void SceneTown_CarShowroom::SetText() {
    for (CarItem* row : carArr) row->SetText();
}

void SceneTown_CarShowroom::SetButton() {
    for (CarItem* row : carArr) row->SetButton();
}

void SceneTown_CarShowroom::OnShow() {
    // Before Init the rows are not set up, so an early show leaves them alone.
    if (!initialised) return;
    for (int k = 0; k < CAR_LENGTH; ++k) carArr[k]->image_icon->sprite = carIconArr(k);
    carParent->Show();
    OpenCheck();
}

void SceneTown_CarShowroom::OpenCheck() {
    for (CarItem* row : carArr) row->StateCheck(row->state);
}
