#pragma once

#include <array>

#include "core/records/data_town_buildings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "town/town_panel.h"

/// One of the eleven gifts, each given once for its price and its points.
class Donate : public Component {
public:
    Image* image_btn = nullptr;
    Text* txt_name = nullptr;
    Text* txt_level = nullptr;
    Text* txt_cost = nullptr;
    Text* txt_done = nullptr;
    Button* btn_buy = nullptr;

    explicit Donate(int index) : index(index) {}

    void Init();
    void SetText();
    /// Gold once given, orange while affordable, lemon otherwise.
    void CheckBuyButton();
    /// Shows what is done instead of what can be done.
    void CheckDonateBuy();
    bool IsGiven() const;
    /// Pays, grants the points and tells the gift's story, whose own button brings the angel's thanks.
    void BuyDonate();

    const int index;
};

/// The donation hall: eleven gifts with fixed prices and points, and a free gift that can be repeated, each time 3 %
/// dearer, which one time in five brings the angel's bonus points. Points are the house's stat points.
///
/// Every gift saves the whole state, so that the store never holds the points without the payment.
class SceneTown_Donate : public TownPanel {
public:
    /// The number of thank-you messages of the free gift.
    static constexpr int STR_MAX = 30;
    /// One draw in this many brings the angel.
    static constexpr int ANGEL_ODDS = 5;
    static constexpr int ANGEL_BASE_POINTS = 30;

    std::array<Donate*, DataDonate::DONATE_MAX_NUM> btn_donateArr{};
    Text* txt_totalDonate = nullptr;
    Button* btn_freeDonate = nullptr;
    Text* txt_freeLevel = nullptr;
    Text* txt_freeCost = nullptr;
    /// Opens the donation board, once the network answers.
    Button* btn_ranking = nullptr;

    void Init() override;
    void SetText() override;
    void SetButton() override;

    /// The angel's points for the free gift of this level, once it has been made.
    static int AngelBonus(int freeLevel) { return freeLevel / 2 + ANGEL_BASE_POINTS; }

    void OnShow() override;
    void OnHide() override;

private:
    void CheckButton();
    void SetFreeText();
    void BuyFreeDonate();
    /// Runs when the thank-you closes, however it is closed.
    void GetDonatePoint();
    /// Closes the hall and opens the donation board in its place.
    void ShowLeaderBoardEvent();
};

SceneTown_Donate& BuildDonate(Node& menuParent);
/// Shows the angel's thanks for this many points.
void ShowAngel(int points);
