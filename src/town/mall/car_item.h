#pragma once

#include "town/mall/shop_item.h"

/// One of the showroom's five cars, which the parking games use once bought.
class CarItem : public ShopItem {
public:
    static constexpr double GOLD_COST[] = {1e8, 5e8, 1e9, 3e10, 5e10};
    static constexpr int MANA_COST[] = {10, 50, 100, 300, 500};
    static constexpr int UNLOCK_LV[] = {0, 0, 0, 0, 0};

protected:
    const char* NameTerm() const override { return "Car"; }
    int& Stored() const override;
    Prices PricesOf(int index) const override;
    void ShowConfirmation() const override;
    void OnBought() override;
    std::string BoughtText() const override;
    Sprite BoughtPicture() const override;
};
