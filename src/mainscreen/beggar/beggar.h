#pragma once

#include "mainscreen/stage/actor.h"

struct BeggarData {
    static constexpr double startCost = 10;
    static constexpr double startCashPerTab = 10;
};

/// Pellwick, whose level sets the money per tap.
class Beggar : public Actor {
public:
    /// Far beyond any purse, and low enough that the price stays a finite number.
    static constexpr int HIGHEST_LEVEL = 10'000;

    Beggar() : Actor({{-300, -127}, {300, 270}}) {}

    int level = 1;
    /// The price of the next level.
    double currentCost = 0;
    double currentCashPerTab = 0;

    /// Once the record has loaded `level` and `currentPosition`.
    void Init();
    /// The money per tap that this level adds.
    static double GetCashPerTab(int targetLevel);
    /// The caller has checked the cash.
    void LevelUp();

    /// Wears costume layer `next`; 0 is his own clothes.
    void ChangeAnim(int next);
    /// He grows for as long as a tap boost runs.
    void StartBoostCashPerTab();
    void EndBoostCashPerTab();

    void OnShow() override { Start(Chatter()); }

private:
    void Speak(Vec2 feet) override;
    void CalculateCurrentCost();
    void ApplyRestingSize();
    void Resize(Routine routine);
    Routine Grow(float target);
    Routine Shrink();

    int currentCotumeID = 0;
    Vec2 startScale;
    Task resizing;
};
