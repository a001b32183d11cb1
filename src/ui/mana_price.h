#pragma once

#include "platform/draw/sprite.h"

/// A price in mana or in gold mana.
struct ManaPrice {
    int amount = 0;
    bool gold = false;

    Sprite Icon() const;
    bool IsAffordable() const;
    /// When the player cannot pay, says so in the default popup and gives false.
    bool CheckBalance() const;
    /// Saves the whole state: grant first, and pay last.
    void Pay() const;
};
