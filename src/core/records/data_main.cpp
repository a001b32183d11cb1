/*
 * Passes each call on to the child records in one fixed order; Save and Load then handle this
 * record's own values. Some of that state lives elsewhere: the kids' position belongs to the main
 * scene and the card flags to CartoonMgr, so the scene and its kids must exist before Save or Load
 * runs.
 */
#include "core/records/data_main.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/kids.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"

namespace {

/// Older saves kept the company cards behind this many wealth cards.
constexpr int OLD_COMPANY_CARD_OFFSET = 60;

// Saving and loading share this key, so a change to its form would lose the unlocked cards of
// existing saves.
std::string CartoonKey(int kind, int index) {
    return Indexed("isUnlockCartoon", kind, index);
}

}  // namespace

// Assign, Init, Save and Load all walk this list, so a record left out of it would be neither set
// up nor stored. The pointers refer to members and are valid only as long as this object.
std::vector<BaseData*> DataMain::Children() {
    return {&dataBeggar,  &dataAlba,     &dataWealth, &dataItem,     &dataCompany,
            &dataCountry, &dataCanPower, &dataDoll,   &dataAlbaDance};
}

void DataMain::Assign() {
    for (BaseData* child : Children()) child->Assign();
}

void DataMain::Init() {
    for (BaseData* child : Children()) child->Init();
}

void DataMain::Save() {
    for (BaseData* child : Children()) child->Save();
    SaveCartoonFlags();
    SaveBool("introActive", introActive);
    SaveInt("winPoint", winPoint);
    SaveInt("losePoint", losePoint);
    SaveInt("drawPoint", drawPoint);
    SaveFloat("kidsPosX", SceneMain::Instance().kids->currentPosition.x);
    SaveFloat("kidsPosY", SceneMain::Instance().kids->currentPosition.y);
    SaveBool("showQuickItem", showQuickItem);
    SaveInt("adAutoTouchTime", adAutoTouchTime);
    SaveInt("goldBuffTime", goldBuffTime);
    SaveInt("goldBuffAdCnt", goldBuffAdCnt);
    SaveDate("goldBuffPrevTime", goldBuffPrevTime);
}

void DataMain::Load() {
    for (BaseData* child : Children()) child->Load();
    LoadCartoonFlags();
    introActive = LoadBool("introActive", false);
    startTime = LoadDate("startTime", Clock::SteadyNow());
    winPoint = LoadInt("winPoint", 0, COUNT_BOUNDS);
    losePoint = LoadInt("losePoint", 0, COUNT_BOUNDS);
    drawPoint = LoadInt("drawPoint", 0, COUNT_BOUNDS);
    SceneMain::Instance().kids->currentPosition = {LoadFloat("kidsPosX", 0), LoadFloat("kidsPosY", 267.5f)};
    showQuickItem = LoadBool("showQuickItem", false);
    adAutoTouchTime = LoadInt("adAutoTouchTime", 0, {-1, MAX_AUTO_TOUCH_TIME});
    goldBuffTime = LoadInt("goldBuffTime", 0, {0, MAX_GOLD_BUFF_TIME});
    goldBuffAdCnt = LoadInt("goldBuffAdCnt", 0, {0, MAX_GOLD_BUFF_ADS});
    // A save without this date gets one long past instead of the present.
    goldBuffPrevTime = LoadDate("goldBuffPrevTime", *ParseDate("1991/12/31 00:05:00"));
}

void DataMain::SaveCartoonFlags() {
    const auto& flags = CartoonMgr::Instance().isUnlockCartoonArr;
    for (int kind = 0; kind < std::ssize(flags); ++kind) {
        for (int i = 0; i < std::ssize(flags[kind]); ++i) SaveBool(CartoonKey(kind, i), flags[kind][i]);
    }
}

void DataMain::LoadCartoonFlags() {
    auto& flags = CartoonMgr::Instance().isUnlockCartoonArr;
    for (int kind = 0; kind < std::ssize(flags); ++kind) {
        for (int i = 0; i < std::ssize(flags[kind]); ++i) {
            // The old flag serves only as the default, so a company card's own stored flag wins
            // over it. Company card 3, for example, falls back to wealth card 63.
            const bool fromOldSave = kind == int(eCARTOON::company) &&
                                     LoadBool(CartoonKey(int(eCARTOON::wealth), i + OLD_COMPANY_CARD_OFFSET), false);
            flags[kind][i] = LoadBool(CartoonKey(kind, i), fromOldSave);
        }
    }
}
