/*
 * Picks the balance, icon and message by the `gold` flag, so one type serves both currencies. Pay
 * subtracts without checking the balance here, so callers ask CheckBalance or IsAffordable first.
 */
#include "ui/mana_price.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup.h"

Sprite ManaPrice::Icon() const {
    return gold ? theme::GOLD_MANA : theme::MANA;
}

bool ManaPrice::IsAffordable() const {
    const auto& data = DataMgr::Instance();
    return (gold ? data.goldmana : data.mana) >= amount;
}

bool ManaPrice::CheckBalance() const {
    if (IsAffordable()) return true;
    Popup::Instance().ShowDefaultPopup(Icon(), gold ? Tr("MsgLackOfGoldenMana") : Tr("MsgLackOfMana"));
    return false;
}

void ManaPrice::Pay() const {
    auto& data = DataMgr::Instance();
    gold ? data.SubtractGoldmana(amount) : data.SubtractMana(amount);
}
