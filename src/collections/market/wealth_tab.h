/*
 * Shows the wealth items as one list per kind under a shared banner, on top of what MarketTab
 * provides. BuildWealthTab adds the component to its page first and fills the pointers and
 * per-kind vectors afterwards, so they are null or empty until it returns.
 */
#pragma once

#include "collections/market/market_tab.h"
#include "collections/market/wealth.h"

class BasePopup;
class TabBtns;

/// The wealth items, one kind at a time, with that kind's totals.
class SceneMain_Wealth : public MarketTab {
public:
    TabBtns* tabBtns = nullptr;
    /// By kind.
    std::vector<Node*> upgrade_marks;
    // One entry per kind, in the order of the kind numbers, like upgrade_marks.
    std::vector<Sprite> iconSprites;
    std::vector<Sprite> subtitleSprites;
    Image* iconImage = nullptr;
    Image* subTitleImage = nullptr;
    Text* titleText = nullptr;
    Text* txt_totalWealth = nullptr;
    Text* txt_totalStartWealth = nullptr;
    Button* btn_sellAllWealth = nullptr;
    BasePopup* wealth_allSellPopup = nullptr;

    void Init() override;
    void SetButton() override;
    void SetUpgradableMark() override;
    bool IsAvailableToUpgrade() const override;
    void CheckButton() override;

private:
    void SetShownText() override;
    void OnTabBtnClick(int num);
    void OnPressRow(Wealth& item);
    void AskToSellAll();
    void SellAllWaelth(int i);
    void FinishSale();

    int currnetWealthMenu = static_cast<int>(eWEALTH::collection);
};

SceneMain_Wealth& BuildWealthTab(Node& menuParent);
