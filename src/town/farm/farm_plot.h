#pragma once

#include <array>

#include "core/records/data_town_buildings.h"
#include "platform/animation/animator.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class SceneTown_Farm;

/// One of the garden's plots, and its tree. A plot opens on a town day or for mana, and never locks again; its tree
/// grows a day each town night up to ripe, and a harvest sows it again.
class FarmPlot : public Component {
public:
    static constexpr int RIPE = DataFarm::FULL_GROWN;
    /// The tree in leaf without its fruit, as it looks once picked.
    static constexpr int PICKED = 5;
    /// The last day on which an ad cannot ripen the tree yet.
    static constexpr int AD_AFTER = 2;
    /// By plot: the town day on which it opens by itself.
    static constexpr std::array<int, DataFarm::plantsLength> OPEN_DAYS{0, 200, 400, 600};
    /// What opening the plot at once costs, in mana.
    static constexpr int ManaCostOf(int id) { return id * 100; }

    enum class Reward { cash, mana, goldmana };
    /// What a harvest roll from 1 to 100 brings.
    static constexpr Reward RewardOf(int roll) {
        return roll <= 79 ? Reward::cash : roll <= 99 ? Reward::mana : Reward::goldmana;
    }
    /// Seconds of income that a cash harvest brings.
    static constexpr float MIN_CASH_SECONDS = 50;
    static constexpr float MAX_CASH_SECONDS = 100;
    /// From the harvest to its popup, while the fruit flies off.
    static constexpr Ticks HARVEST_MOTION = 600ms;
    /// How often a harvest looks again whether the popup is free.
    static constexpr Ticks POPUP_BUSY_RETRY = 100ms;

    int id = 0;
    int manaCost = 0;
    /// Of the last cash harvest.
    double cashValue = 0;

    SceneTown_Farm* farm = nullptr;
    Button* btn_showAds = nullptr;
    Button* btn_reward = nullptr;
    Button* btn_buyMana = nullptr;
    Image* image_tree = nullptr;
    Node* image_lock = nullptr;
    Image* image_redBar = nullptr;
    Text* txt_bar = nullptr;
    /// Says that the tree grows by night, while neither button is offered.
    Node* txt_growing = nullptr;
    Animator* animator = nullptr;

    void Init(int index);
    void SetButton();

    /// Opens the plot once the town has lived long enough.
    void CheckOpen();
    /// Shows the lock, or the tree as far as it has grown.
    void CheckTree();
    /// The ad's reward.
    void Ripen();

    static Sprite TreeSprite(int days);
    /// What a second of the harvest is worth: the income per second, or per tap while there is none.
    static double HarvestIncome();

private:
    DataFarm::Plants& State() const;
    void ShowAds();
    void GetReward();
    void AnnounceReward(Reward reward);
    void OfferPlot();
    void BuyMana();
    /// Sows the plot again, pays the harvest and saves both.
    void Harvest(Reward reward);
};
