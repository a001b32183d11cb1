#pragma once

#include <array>

#include "core/records/data_fish.h"
#include "ui/base_ui.h"

class Button;
class FishPool;
class Image;
class Text;

/// A minute at the river: fish swim across, and each tap drops the line and winds it back up. A fish the hook meets on
/// the way is carried up and counts once the line is back. The catch goes to the fish record when the time is up; the
/// game pays no money, and another round costs a mana or an ad.
class FishingGameMgr : public BaseUI {
public:
    enum class RodsState { Idle, Throwing };

    static constexpr float GAME_TIME = 60;
    /// The clock's fall and the gauge's shrink per step of 0.05 s: a game is a thousand steps.
    static constexpr float TIME_STEP = 0.06f;
    static constexpr float GAUGE_WIDTH = 595;
    static constexpr float GAUGE_STEP = 0.585f;
    /// The line's length at rest and at its deepest, and its change per step of 0.01 s.
    static constexpr float LINE_REST = 105;
    static constexpr float LINE_DEEPEST = 700;
    static constexpr float LINE_STEP = 10;
    /// Where the line leaves the rod's tip, in the water's space.
    static constexpr Vec2 ROD_TIP{120, 430};
    static constexpr float HOOK_REACH = 56;
    /// The floating marks of fish landed, and where each starts its rise.
    static constexpr int MARKS = 5;
    static constexpr Vec2 MARK_HOME{-300, 380};
    static constexpr int SPEECHES = 4;

    FishPool* m_FishPool = nullptr;
    Node* m_Tutorial = nullptr;
    Node* m_GetTotal = nullptr;
    /// Says over the result that a replay needs mana the player lacks.
    Node* m_LackMana = nullptr;
    Button* btn_CloseLackMana = nullptr;
    Node* m_Clock = nullptr;
    Button* btn_PlayFishing = nullptr;
    Button* btn_Cast = nullptr;
    Button* btn_RestartWithMana = nullptr;
    Button* btn_RestartWithAds = nullptr;
    Button* btn_GameSet = nullptr;
    Node* m_Line = nullptr;
    Node* m_Hook = nullptr;
    Image* m_GageX = nullptr;
    Text* m_Timertxt = nullptr;
    Text* TotalGetFishesText = nullptr;
    std::array<Node*, MARKS> CountImage{};
    std::array<Text*, DataFish::FishesCount> m_FishCountTxt{};
    /// The beggar's bubble on the bank, with a word for each fish landed.
    Node* m_Speech = nullptr;
    Text* m_SpeechText = nullptr;

    DataFish::Catch m_CatchedFishes{};
    int TotalGetFishes = 0;
    bool bGameOver = false;
    RodsState m_State = RodsState::Idle;

    void SetButton() override;
    void OnShow() override;
    void OnHide() override;

    void GamePlay();
    void TouchFishing();
    void GameOver();
    void GameRestartWithMana();
    void CloseLackMana();
    void FinishedAdsForFishingRestart();
    /// The fish on the hook, or null.
    const Node* HookedFish() const;

private:
    void CastStep();
    void ClockStep();
    void IsCatched();
    void GameOverSet();
    void ResetRod();
    void ShowSpeech();
    void SaveCatchedFish();
    void ShowReady();
    void CountReset();
    void increaseCount();
    Routine FadeMark(int mark);
    void SetLine(float length);
    void ShowTime(float seconds);

    float lineLength = LINE_REST;
    bool lineGoingDown = false;
    float timeLeft = GAME_TIME;
    int hooked = -1;
    std::array<int, MARKS> markRuns{};
    Task casting;
    Task clock;
    Task speech;
};
