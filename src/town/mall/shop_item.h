#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// A row of the mall or the car showroom: a picture, a name, a price in cash and one in mana, and a cover once it
/// is bought or while it is locked. A purchase asks first, and its yes checks the price again.
class ShopItem : public Component {
public:
    enum State { FOR_SALE = 0, BOUGHT = 1, LOCKED = 2 };

    Image* image_icon = nullptr;
    Text* txt_name = nullptr;
    Button* btn_buyGold = nullptr;
    Button* btn_buyMana = nullptr;
    Text* txt_btnGold = nullptr;
    Text* txt_btnMana = nullptr;
    Image* image_lock = nullptr;
    Text* txt_lock = nullptr;
    Image* image_lockIcon = nullptr;

    double goldCost = 0;
    int manaCost = 0;
    int unlockLevel = 0;
    /// A `State`. Only whether it is bought is stored; a lock is worked out again whenever it is shown.
    int state = FOR_SALE;
    int id = 0;

    /// Once the state has loaded.
    void Init(int index);
    std::string Name() const;
    void SetText();
    void SetButton();
    /// Shows the row in `stateNum`; a kind of row that has no such state leaves it as it is.
    virtual void StateCheck(int stateNum);
    void BuyGold();
    void BuyMana();

protected:
    struct Prices {
        double gold;
        int mana;
        int unlockLevel;
    };
    virtual const char* NameTerm() const = 0;
    /// The record's mark that it is bought.
    virtual int& Stored() const = 0;
    virtual Prices PricesOf(int index) const = 0;
    virtual void ShowConfirmation() const = 0;
    /// What the purchase brings besides the state; saved with the payment.
    virtual void OnBought() = 0;
    virtual std::string BoughtText() const = 0;
    virtual Sprite BoughtPicture() const = 0;

private:
    void Ask(bool affordable, Sprite refusalIcon, std::string_view refusal, void (ShopItem::*buy)());
    /// Before the payment, whose save then holds both sides of the trade.
    void Grant();
};
