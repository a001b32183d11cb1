/*
 * Holds the steps that the market rows share: tinting, paying and writing prices. `Acquire` and
 * `Release` set the state and move the cash, but test neither, so the caller has to do that first.
 */
#include "collections/market/asset.h"

#include "core/config.h"
#include "core/convert_unit.h"
#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "ui/bottom_bar.h"
#include "ui/kit/kit.h"
#include "ui/party_popper.h"
#include "ui/sound_mgr.h"
#include "ui/ui_mgr.h"

// A sold row counts as not owned, so it can be bought again at the same price.
bool Asset::IsAvailableToUpgrade() const {
    return !IsOwned() && DataMgr::Instance().cash >= startCost;
}

void Asset::CheckBuyButton() {
    image_btn->color = IsOwned() ? ownedColor : Config::RowColor(IsAvailableToUpgrade());
}

void Asset::Acquire() {
    state = OWNED;
    DataMgr::Instance().SubtractCash(startCost);
    UIMgr::Instance().bottomBar->SetActiveQuestText();
    Celebrate();
}

void Asset::Jingle() {
    SoundMgr::Instance().PlayEffect(eEFFECT_SOUND::cash);
    portraitAnimator->SetTrigger("Jump");
}

void Asset::SetPurchaseText(std::string_view ownedTerm) {
    txt_startCost->Set(Tr("PurchasePrice") + ConvertUnit::SetUnitForCash(startCost));
    kit::SetTone(*image_buy, IsOwned() ? Tone::Info : Tone::Primary);
    kit::LabelOf(*image_buy).Set(IsOwned() ? Tr(ownedTerm) : Tr("Purchase"));
}

void TradedAsset::SetText() {
    SetPurchaseText("Sale");
    txt_currentCost->Set(Tr("CurrentPrice") + ConvertUnit::SetUnitForCash(currentCost));
    txt_increasePercent->Set(PercentText());
    txt_currentCost->GetNode().SetShown(IsOwned());
    txt_increasePercent->GetNode().SetShown(IsOwned());
}

void TradedAsset::Release() {
    state = SOLD;
    // Pays the price reached and resets it in one step: bought at 100 and now at 150, it pays 150
    // and leaves 100.
    DataMgr::Instance().AddCash(std::exchange(currentCost, startCost));
    image_btn->color = Config::COLOR_ORANGE;
    Jingle();
}

std::string GainText(double current, double start) {
    // 150 from a start of 100 gives 50 percent, and 75 gives -25. The start must not be 0.
    return F2((current / start - 1) * 100) + "%";
}

int ProductOfThreeDraws(int min, int max) {
    // With 1 and 11 each draw is 1 to 10, so the product runs to 1000 but averages only about 166.
    return Random::Range(min, max) * Random::Range(min, max) * Random::Range(min, max);
}
