#pragma once

#include <array>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "town/town_panel.h"

/// One savings plan. It is taken once, for its price, and a withdrawal gives it back.
class Bank : public Component {
public:
    static constexpr std::array<double, 5> cost{1e8, 1e9, 1e10, 1e11, 1e12};

    Button* button = nullptr;
    Text* txt_depositName = nullptr;

    explicit Bank(int index) : index(index) {}

    void Init();
    bool IsTaken() const;
    /// Orange while taken.
    void Tint();

    const int index;
};

/// The bank: five savings plans, a keypad for any sum of its twelve amounts, and all the cash at once. The deposit
/// earns its interest every second while the game runs; a withdrawal pays both back.
///
/// Every trade saves the whole state, so that the store holds the cash and the deposit of the same moment.
class SceneTown_Bank : public TownPanel {
public:
    static constexpr std::array<double, 12> freeCost{1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                     1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    /// The showing of the panel at which the thief turns up.
    static constexpr int THIEF_VISIT = 5;

    std::array<Bank*, 5> btn_Arr{};
    /// Carries the two totals and the withdraw button.
    Node* image_titleUnder = nullptr;
    Button* btn_withdraw = nullptr;
    Button* btn_freeAdd = nullptr;
    Button* btn_maxAdd = nullptr;
    Text* txt_totalDeposit = nullptr;
    Text* txt_interestRate = nullptr;

    /// The keypad, a popup.
    Node* inputParent = nullptr;
    std::array<Button*, 12> btn_depositArr{};
    Text* txt_total = nullptr;
    Button* btn_reset = nullptr;
    Button* btn_yes = nullptr;

    void Init() override;
    void SetText() override;
    void SetButton() override;
    void ShowMenu() override;
    std::optional<Page> OpeningPage() const override;

    void OnShow() override;

private:
    void SetActiveButton(bool active);
    void SetCartoon();
    void AddTotalDepositToButton(int index);
    void AddDeposit(double amount);
    void AddMaxDeposit();
    void WithDrawCash();
    void SetKeypadSum(double sum);
    static void ShowLackOfMoney();

    /// 0 until the bank's page and its controls are shown.
    int state = 0;
    /// The sum on the keypad.
    double freeDepositNumber = 0;
};

SceneTown_Bank& BuildBank(Node& menuParent, Node& overlays);
