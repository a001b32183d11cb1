#pragma once

#include "mainscreen/main_tab.h"
#include "mainscreen/shop/boost.h"
#include "ui/countdown.h"

/// The shop: four timed boosts, and two ads that pay mana. A boost runs on after the tab has closed.
class SceneMain_Item : public MainTab {
public:
    /// By boost: the covers of its buttons, here and in the quick bar.
    std::array<std::vector<CountdownCover>, BOOST_COUNT> _skillCoolTimeObjects;
    /// By boost: what it multiplies, and for how long.
    std::array<Text*, BOOST_COUNT> txt_effects{};
    CountdownCover _showAds2Cover;
    Node* _markObj = nullptr;

    /// Starts the boost, or says why not.
    void BuyItem(const Boost& boost);
    static void ShowAdsForMana();
    static void ShowAdsForMana35();

    void SetText() override;
    /// The random-mana ad can be watched.
    bool IsAvailableToUpgrade() const override;

private:
    Routine RunBoost(Boost boost);
    void DrawCovers(const Boost& boost, int second) const;
    static void ActiveBoostBuff(const Boost& boost, bool active);
    void SetRandomManaTimeText();
};

SceneMain_Item& BuildShopTab(Node& menuParent);
/// Makes a button buy the boost, and covers it while that boost runs.
void SellBoost(SceneMain_Item& shop, Button& button, const Boost& boost);
