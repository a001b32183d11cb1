#pragma once

#include "mainscreen/stage/actor.h"

/// What a part-timer starts from. The buffs are fractions.
struct AlbaData {
    double startCost;
    double startCashPerSeconds;
    double startTabBuff;
    double startSecondsBuff;
};

/// A part-timer, who earns money every second and from level 20 on also adds to the buffs.
class Alba : public Actor {
public:
    /// The level before it can be hired; at level 0 it can.
    static constexpr int LOCKED = -1;
    /// Far beyond any purse, and low enough that the price stays a finite number.
    static constexpr int HIGHEST_LEVEL = 300;

    explicit Alba(int number);

    const int _albaNum;
    int level = LOCKED;
    /// The price of the next level.
    double currentCost = 0;
    double currentCashPerSeconds = 0;
    double currentTabBuff = 0;
    double currentSecondsBuff = 0;
    int spriteOrder = 0;
    /// A hidden part-timer still earns.
    bool isHide = false;

    /// Once the record has loaded its fields.
    void Init();
    bool IsHired() const { return level > 0; }
    double GetCashPerSeconds(int atLevel) const;
    /// Also has the state manager work out its totals again.
    void CalculateCurrentCashPerSeconds();
    /// The caller has checked the cash.
    void LevelUp();
    void Hide(bool hide);
    /// Draws it in front of the other part-timers.
    void ChangeSpriteOrderAsLast();

    void OnShow() override { Start(Chatter()); }
    void OnDrag(Vec2 point, Vec2 delta) override;

private:
    void Speak(Vec2 feet) override;
    void CalculateCurrentCost(int value);
    void SetCurrentBuff();

    const AlbaData& start;
};
