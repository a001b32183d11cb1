#pragma once

#include "core/records/data_fish.h"
#include "core/records/data_main.h"
#include "core/records/data_option.h"
#include "core/records/data_ssah.h"
#include "core/records/data_town.h"
#include "platform/base/geometry.h"
#include "platform/base/singleton.h"
#include "platform/scene/component.h"

class AdmobAds;

/// The game's state: the three currencies, the income, the records and the timers that drive them.
///
/// - Only `Save` flushes the store, and it writes everything first, so the store never holds half of a trade.
/// - Paying mana or gold mana saves: grant what was bought first, and pay last.
/// - No subtraction refuses; callers check the balance.
/// - The income values are derived, never stored. Whoever changes one of their sources has them worked out again.
class DataMgr : public Component, public Singleton<DataMgr> {
public:
    enum LanguageIndex { KOREAN, JAPANESE, CHINESE, OTHER_LANGUAGE };

    /// Raised after every tap and income tick, for open panels to recheck what the player can afford.
    static inline Event<> UICheckButton;
    /// Of mana and of gold mana: far beyond what play gives, and as many digits as their purses show.
    static constexpr int MOST_MANA = 99'999'999;

    AdmobAds* admob = nullptr;

    double cash = 0;
    int mana = 0;
    int goldmana = 0;
    double cashPerTab = 1;
    double cashPerSeconds = 1;
    /// Fractions: 0.25 is +25 %.
    double tabBuff = 0;
    double secondsBuff = 0;

    DataMain main;
    DataTown town;
    DataOption option;
    DataFish m_DataFish;
    DataSsah Ssah;

    void Init();
    void Save();
    /// These two write without flushing.
    void SaveCashAndBeggar();
    void SaveCashAndAlba();
    /// Empties the store and starts over from the loading scene.
    void ResetAll();
    /// Saves what the records hold, reads it back into its bounds as a start does and saves that, then starts over
    /// from the loading scene. For state written in from outside.
    void SaveAndRestart();

    /// Money stops at the most there is, mana and gold mana at the most their purses show.
    void AddCash(double amount);
    void SubtractCash(double amount) { AddCash(-amount); }
    void AddMana(int amount);
    void SubtractMana(int amount) { AddMana(-amount); }
    void AddGoldmana(int amount);
    void SubtractGoldmana(int amount) { AddGoldmana(-amount); }
    /// In one save, so that a kill cannot part them.
    void AddManaAndGoldmana(int manaAmount, int goldmanaAmount);

    static LanguageIndex GetLanguage();
    /// Whether a fish has ever been caught and kept, as the store has it.
    static bool CheckHaveFish();

    // data_mgr_income.cpp
    void SetCashPerTab(double amount) { cashPerTab = amount; }
    void SetCashPerSeconds();
    void SetTotalBuff();
    /// With the boosts, fever and gold buff of this moment.
    double GetTotalCashPerTab() const;
    double GetTotalCashPerSeconds() const;
    double GetCashPerTabNotItem() const { return cashPerTab + cashPerTab * tabBuff; }
    double GetCashPerSecondsNotItem() const { return cashPerSeconds + cashPerSeconds * secondsBuff; }
    /// What the fever and the tap boost make of a tap together.
    double TabMultiplier() const;
    float GetGoldBuffValue() const;
    /// Whole percents.
    double GetTabBuff() const;
    double GetSecondsBuff() const;
    double GetRewardBuff() const;
    /// The offline earnings.
    double CashByRemainTime() const;

    // data_mgr_timers.cpp
    void OnShow() override;
    /// One tap's money, sound and text.
    void AddCashByAutoTab();

private:
    void Assign();
    void Load();
    void InitData();
    void SetPurseTexts();
    std::vector<BaseData*> Roots() { return {&main, &town, &option, &m_DataFish, &Ssah}; }

    void SetTotalTabBuff();
    void SetTotalSecondsBuff();

    void OnTouch(Vec2 point);
    void OnAutoTouch();
    Routine Repeat(Ticks period, void (DataMgr::*step)());
    void IncreaseCashPerSeconds();
    void AutoSave();
    /// Also the bank's interest, and the town's clock texts.
    void IncreaseTaxAndDecreaseAdCooltime();

    // data_mgr_market.cpp
    void StartMarkets();
    void IncreaseNormalWealthCost();
    void ChangeCompanyWealthCost();
    /// The first pass moves no price, but lifts it to its floor and picks the news.
    void SetCompanyCostData(bool isFirst);

    /// Seconds until the markets draw new trends.
    double timeForNormalWealth = 0;
    double timeForCompanyWealth = 0;
};
