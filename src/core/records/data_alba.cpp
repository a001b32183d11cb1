/*
 * Saves and restores the part-timers, whose state lives in the scene's Alba components. Assign has
 * to find them first, since Load writes into them, and Init needs the loaded sprite orders to
 * stack them.
 */
#include "core/records/data_alba.h"

#include "mainscreen/alba/alba.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"

void DataAlba::Assign() {
    for (int i = 0; i < ALBA_MAX_NUM; ++i) albaArr[i] = SceneMain::Instance().albaParent->Child(i).Get<Alba>();
}

void DataAlba::Init() {
    for (Alba* alba : albaArr) alba->Init();

    // Sorts a copy, because the index in albaArr is part of the save keys. Bringing them forward
    // in rising order leaves the highest on top; equal orders keep their index order.
    auto backToFront = albaArr;
    std::ranges::stable_sort(backToFront, {}, &Alba::spriteOrder);
    for (Alba* alba : backToFront) alba->GetNode().BringToFront();
}

void DataAlba::Save() {
    for (int i = 0; i < ALBA_MAX_NUM; ++i) {
        const Alba& alba = *albaArr[i];
        SaveInt(Indexed("albaLevel", i), alba.level);
        SaveFloat(Indexed("albaPosX", i), alba.currentPosition.x);
        SaveFloat(Indexed("albaPosY", i), alba.currentPosition.y);
        SaveBool(Indexed("albaIsHide", i), alba.isHide);
        SaveInt(Indexed("albaSpriteOrder", i), alba.spriteOrder);
    }
}

void DataAlba::Load() {
    totalAlbaLevel = 0;
    for (int i = 0; i < ALBA_MAX_NUM; ++i) {
        Alba& alba = *albaArr[i];
        // The first part-timer can never load as locked; the others start that way.
        const int lowest = i == 0 ? 0 : Alba::LOCKED;
        alba.level = LoadInt(Indexed("albaLevel", i), lowest, {lowest, Alba::HIGHEST_LEVEL});
        alba.currentPosition = {LoadFloat(Indexed("albaPosX", i), 0), LoadFloat(Indexed("albaPosY", i), 0)};
        alba.isHide = LoadBool(Indexed("albaIsHide", i), false);
        alba.spriteOrder = LoadInt(Indexed("albaSpriteOrder", i), i, {0, ALBA_MAX_NUM - 1});
        // Levels below 0 add nothing: 10, 5 and -1 make 15.
        totalAlbaLevel += std::max(alba.level, 0);
    }
}
