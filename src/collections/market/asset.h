#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// A row of one of the three markets: something that is bought for cash at a fixed price.
class Asset : public Component {
public:
    /// The numbers are stored.
    enum State { NOT_BOUGHT, OWNED, SOLD };

    const double startCost;
    int state = NOT_BOUGHT;

    Image* image_btn = nullptr;
    Button* image_buy = nullptr;
    Text* txt_startCost = nullptr;
    Animator* portraitAnimator = nullptr;

    bool IsOwned() const { return state == OWNED; }
    bool IsAvailableToUpgrade() const;
    /// Tints the row by its state and the player's cash.
    void CheckBuyButton();
    /// Writes the row. It runs whenever the row is shown, so a hidden row need not be kept up to date.
    virtual void SetText() = 0;

    void OnShow() override { SetText(); }

protected:
    Asset(double startCost, Color ownedColor) : startCost(startCost), ownedColor(ownedColor) {}

    /// Takes the price and makes the row the player's, with a fanfare.
    void Acquire();
    /// The row's picture jumps to the sound of coins.
    void Jingle();
    /// Writes the price, and the button, which reads `ownedTerm` once there is nothing left to buy.
    void SetPurchaseText(std::string_view ownedTerm);

private:
    Color ownedColor;
};

/// An asset whose price moves while it is owned, and which can be sold at that price.
class TradedAsset : public Asset {
public:
    /// The start price while it is not owned.
    double currentCost = 0;
    /// The trend, which is added to every step. It outlasts a sale, but not a restart.
    double increaseValue = 0;

    Text* txt_currentCost = nullptr;
    Text* txt_increasePercent = nullptr;

    void SetText() override;

protected:
    using Asset::Asset;

    virtual std::string PercentText() const = 0;
    /// Pays out the current price.
    void Release();
};

/// By how much a value exceeds its start, as in "12.34%".
std::string GainText(double current, double start);

/// Each from `min` up to but not including `max`. Mostly small and now and then large, as a market's moves are.
int ProductOfThreeDraws(int min, int max);

template <class Row, class Member>
double SumOverOwned(const std::vector<Row*>& rows, Member value) {
    double sum = 0;
    for (const Row* row : rows) {
        if (row->IsOwned()) sum += row->*value;
    }
    return sum;
}
