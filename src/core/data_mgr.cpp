/*
 * Starts, saves and resets the game's state and changes its currencies. Init lets the records find
 * their components, loads them, and then derives the income, in that order. Save writes the
 * currencies and all records before its single flush. Changing mana or gold mana redraws the
 * purses and saves at once, while changing cash just refreshes the text.
 */
#include "core/data_mgr.h"

#include "core/game_mgr.h"
#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "platform/lang/languages.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "town/scene_town.h"
#include "ui/ui_mgr.h"

namespace {

constexpr Bounds<int> MANA_BOUNDS{0, DataMgr::MOST_MANA};

/// Summed in a wider type, so that no amount given or taken overflows.
int PlusMana(int held, int amount) {
    // The top is the purse's limit, so 99,999,990 plus 20 gives 99,999,999. The bottom is the
    // smallest int and not zero, so a balance can go negative in memory.
    return static_cast<int>(std::clamp(int64_t{held} + amount, int64_t{INT_MIN}, int64_t{DataMgr::MOST_MANA}));
}

}  // namespace

void DataMgr::Init() {
    Assign();
    Load();
    InitData();
}

void DataMgr::Assign() {
    for (BaseData* root : Roots()) root->Assign();
}

void DataMgr::Load() {
    cash = BaseData::LoadDouble("cash", 0, MONEY_BOUNDS);
    mana = BaseData::LoadInt("mana", 5, MANA_BOUNDS);
    goldmana = BaseData::LoadInt("goldmana", 2, MANA_BOUNDS);
    for (BaseData* root : Roots()) root->Load();
}

void DataMgr::InitData() {
    // Every record is initialised before the income is worked out, because the income is derived
    // from what they hold.
    for (BaseData* root : Roots()) root->Init();
    SetCashPerTab(main.dataBeggar.beggar->currentCashPerTab);
    SetCashPerSeconds();
    SetTotalBuff();
    town.dataHouse.CheckBug();
}

void DataMgr::Save() {
    BaseData::SaveDouble("cash", cash);
    BaseData::SaveInt("mana", mana);
    BaseData::SaveInt("goldmana", goldmana);
    for (BaseData* root : Roots()) root->Save();
    // Comes last, so that one flush covers the currencies and all records together.
    Store::Instance().Flush();
}

void DataMgr::SaveCashAndBeggar() {
    BaseData::SaveDouble("cash", cash);
    main.dataBeggar.Save();
}

void DataMgr::SaveCashAndAlba() {
    BaseData::SaveDouble("cash", cash);
    main.dataAlba.Save();
}

void DataMgr::ResetAll() {
    // An autosave later in this frame would write everything back.
    StopRoutines();
    Store::Instance().DeleteAll();
    Store::Instance().Flush();
    Scene::Instance().Load(LOADING_SCENE);
}

void DataMgr::SaveAndRestart() {
    StopRoutines();
    Save();
    // Loading applies the bounds and the second save stores the result: a mana of -5 is written,
    // read back as 0 and saved as 0.
    Load();
    Save();
    Scene::Instance().Load(LOADING_SCENE);
}

void DataMgr::AddCash(double amount) {
    // Subtracting comes through here with a negative amount, so just the upper end is limited.
    // Nothing is saved.
    cash = std::min(cash + amount, MOST_MONEY);
    UIMgr::Instance().SetText();
}

void DataMgr::AddMana(int amount) {
    mana = PlusMana(mana, amount);
    SetPurseTexts();
    Save();
}

void DataMgr::AddGoldmana(int amount) {
    goldmana = PlusMana(goldmana, amount);
    SetPurseTexts();
    Save();
}

// The heads-up texts of the main screen catch up with the next income tick, a fifth of a second later.
void DataMgr::SetPurseTexts() {
    SceneMain::Instance().SetText();
    // The town scene may not exist, so it is asked for only after the check.
    if (SceneTown::Exists()) SceneTown::Instance().SetPurse();
}

void DataMgr::AddManaAndGoldmana(int manaAmount, int goldmanaAmount) {
    // Changes gold mana in memory alone; AddMana then redraws both purses and saves both amounts.
    goldmana = PlusMana(goldmana, goldmanaAmount);
    AddMana(manaAmount);
}

bool DataMgr::CheckHaveFish() {
    return std::ranges::any_of(DataFish::FishesList,
                               [](std::string_view fish) { return BaseData::LoadInt(fish, 0) > 0; });
}

DataMgr::LanguageIndex DataMgr::GetLanguage() {
    const std::string_view code = Languages::Instance().Current().code;
    // Chinese is matched by prefix, so codes such as "zh-TW" count too. Korean and Japanese need
    // the exact code, and anything else falls to OTHER_LANGUAGE.
    return code == "ko" ? KOREAN : code == "ja" ? JAPANESE : code.starts_with("zh") ? CHINESE : OTHER_LANGUAGE;
}
