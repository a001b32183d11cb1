#pragma once

#include <array>

#include "mainscreen/main_tab.h"
#include "platform/draw/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

enum class eCAN_POWER_MENU { cashPerTab, cashPerSecond };

/// One of the can's two powers. Each level adds more to its buff than the one before.
class CanPowerSkill : public Component {
public:
    static constexpr int MANA_PRICE = 5;
    static constexpr int GOLD_MANA_PRICE = 1;

    explicit CanPowerSkill(eCAN_POWER_MENU id) : id(id) {}

    Button* btn_mana = nullptr;
    Button* btn_goldMana = nullptr;
    Text* txt_info = nullptr;
    Event<> onLevelUp;

    int Level() const;
    /// Works the buff out from the level.
    void CalculateBuff();
    void SetText();
    void SetButton();
    void CheckButton();
    /// Grants a level and announces it; the caller pays and saves. `paidWith` ends the analytics event's name.
    void LevelUp(Sprite icon, std::string_view paidWith);

private:
    eCAN_POWER_MENU id;
};

/// The can-power tab, which is locked until one piece of real estate has been bought.
class SceneMain_CanPower : public MainTab {
public:
    static constexpr int UNLOCKING_REAL_ESTATE = 18;
    static constexpr int AD_SUCCESS_PERCENT = 34;

    /// Both by `eCAN_POWER_MENU`.
    std::array<CanPowerSkill*, 2> canPowerArr{};
    std::array<Button*, 2> btn_adsForUpgrade{};
    Text* txt_currentCanInfo = nullptr;
    Text* txt_stat = nullptr;
    Node* obj_lock = nullptr;

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void CheckButton() override;
    void OnShow() override;

    void FinishedAdsCanPower(int pressButtonNumber);

private:
    void ControlCanPowerLock();
    void ShowAds(int i);

    /// Ads in a row that brought no level, on either row.
    int failNum = 0;
};

SceneMain_CanPower& BuildCanPowerTab(Node& menuParent);
