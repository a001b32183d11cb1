#pragma once

#include <array>

#include "town/venues/venue.h"

class Image;
class Text;

/// One drink a visit, and a stamp card of ten that is swapped for one of the cafe's items.
class SceneTown_Cafe : public Venue {
public:
    static constexpr double COST = 10000;
    static constexpr int STAMPS = 10;

    std::array<Button*, 3> btn_Arr{};
    Button* btn_getItem = nullptr;
    /// The card, with its stamps and its text.
    Node* couponParent = nullptr;
    std::array<Image*, STAMPS> image_couponArr{};
    Text* txt_couponinfo = nullptr;

    SceneTown_Cafe() : Venue(eTOWN_MENU::cafe) {}
    void Init() override;
    void SetText() override;
    void SetButton() override;
    void ShowMenu() override;
    void OnShow() override;

private:
    /// The greeting, two pages after the drink, and the thanks for a full card.
    static constexpr int LAST_PAGE = 3;

    void SetCartoon() override;
    void OnClickNext() override;
    void AddCafeRepeatNum();
    void ShowCoupon();
    void GetNewItem();
    void SetActiveCoupon(bool shown);

    /// 0 before the greeting, 1 while the drink is offered or its pages run, 3 while the card is swapped.
    int state = 0;
    int dialogIndex = 0;
};
