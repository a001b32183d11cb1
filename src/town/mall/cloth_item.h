#pragma once

#include "town/mall/shop_item.h"

/// One of the mall's ten outfits. The last four stay locked until Pellwick reaches their level.
class ClothItem : public ShopItem {
public:
    static constexpr double goldCosts[] = {1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
    static constexpr int manaCosts[] = {10, 50, 100, 150, 200, 250, 300, 400, 500, 1000};
    static constexpr int unLockLevels[] = {0, 0, 0, 0, 0, 0, 500, 550, 600, 650};

    void StateCheck(int stateNum) override;

protected:
    const char* NameTerm() const override { return "Cloth"; }
    int& Stored() const override;
    Prices PricesOf(int index) const override;
    void ShowConfirmation() const override;
    void OnBought() override;
    std::string BoughtText() const override;
    Sprite BoughtPicture() const override;
};
