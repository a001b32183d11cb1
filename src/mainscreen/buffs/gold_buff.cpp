/*
 * Counts the gold buff's time down once a second and redraws the button, the top bar's tag and the
 * popup from the same two DataMain values, the time left and the ads watched. A reward callback
 * redraws at once instead of waiting for the tick. Both _topBarText and goldBuffPopup must be set
 * before OnCreate, which uses them straight away.
 */
#include "mainscreen/buffs/gold_buff.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "services/ads/admob_ads.h"
#include "ui/countdown.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup_mgr.h"

namespace {

DataMain& Main() {
    return DataMgr::Instance().main;
}

bool AllAdsWatched() {
    return Main().goldBuffAdCnt >= DataMain::MAX_GOLD_BUFF_ADS;
}

bool IsDoubled() {
    return AllAdsWatched() && Main().goldBuffTime > 0;
}

// The empty text matters: TimeTag hides the dark tag behind the button's time when there is
// nothing to read.
std::string TimeLeftText() {
    return Main().goldBuffTime > 0 ? MinutesText(Main().goldBuffTime) : "";
}

}  // namespace

void GoldBuffPopup::Refresh() {
    UpdateCheckMark();
    UpdateTime();
}

void GoldBuffPopup::UpdateCheckMark() {
    for (int i = 0; i < DataMain::MAX_GOLD_BUFF_ADS; ++i) _checkMarkObjects[i]->SetShown(i < Main().goldBuffAdCnt);
    _adBtn->SetInteractable(!AllAdsWatched());
}

void GoldBuffPopup::UpdateTime() {
    const int left = Main().goldBuffTime;
    _slider->fill = static_cast<float>(left) / DataMain::MAX_GOLD_BUFF_TIME;
    // The popup's gauge always reads as a clock, "00:00" when empty, so it never shows as a bare bar.
    _timeText->Set(MinutesText(left));
    _adButtonText->Set(IsDoubled() ? HoursText(left) : Tr("WatchAd"));
}

void GoldBuffPopup::OnClickWatchAdBtn() {
    if (!AllAdsWatched()) DataMgr::Instance().admob->ShowAd(eAD_TYPE::goldbuff);
}

void GoldBuff::OnCreate() {
    DataMgr::Instance().admob->OnReward(eAD_TYPE::goldbuff, *this, [this] { UpdateTimeText(); });
    UpdateTimeText();
    Every(1s, 1s, [this] { CountDown(); });
}

void GoldBuff::OnBtnClick() const {
    PopupMgr::Instance().AddPopup(goldBuffPopup->GetNode());
}

void GoldBuff::CountDown() {
    if (Main().goldBuffTime > 0) {
        --Main().goldBuffTime;
    } else if (AllAdsWatched()) {
        // Only a full set of ads is cleared, one tick after the time reaches 0; a part set, say 3,
        // stays counted when the time runs out.
        Main().goldBuffAdCnt = 0;
    }
    UpdateTimeText();
}

void GoldBuff::UpdateTimeText() {
    _timeText->Set(TimeLeftText());
    _topBarText->GetNode().SetShown(Main().goldBuffTime > 0);
    SetTextColor();
    goldBuffPopup->Refresh();
}

void GoldBuff::SetTextColor() {
    for (Text* text : {_btnText, _topBarText}) {
        text->Set(IsDoubled() ? "x2" : "x1.5");
        text->SetColor(IsDoubled() ? theme::CORAL : theme::MINT);
    }
}
