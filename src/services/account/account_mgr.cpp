#include "services/account/account_mgr.h"

#include <algorithm>
#include <cmath>

#include "core/data_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/base/log.h"
#include "platform/device/settings.h"
#include "platform/lang/languages.h"
#include "platform/store/store.h"
#include "services/clock/server_timer.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// Missing means yes.
constexpr const char* TRY_LOGIN = "TryLogin";
/// The icon of the network check's own refusal.
constexpr const char* OFFLINE_SPRITE = "icon/2708";

const std::string& BoardId(eLEADERBOARD id) {
    switch (id) {
        case eLEADERBOARD::KingOfChefs: return Settings::Text("cookBoardId");
        case eLEADERBOARD::donateKing: break;
    }
    return Settings::Text("donateBoardId");
}

}  // namespace

void AccountMgr::OnFirstFrame() {
    if (Store::Instance().GetInt(TRY_LOGIN, 1) == 1) Login();
}

void AccountMgr::Login(Action afterSuccess) {
    if (IsLogin()) {
        if (afterSuccess) afterSuccess();
        return;
    }
    services.SignIn(*this, [afterSuccess = std::move(afterSuccess)](bool succeeded) {
        if (!succeeded) return Log::Info("sign-in failed");
        Store::Instance().Set(TRY_LOGIN, 1);
        Analytics::LogEvent("Login");
        if (afterSuccess) afterSuccess();
    });
}

void LeaderBoard::CallDonateLeaderboardWithLogin(Node& donatePanel) {
    PopupMgr::Instance().Close(donatePanel);
    SendAndShow(eLEADERBOARD::donateKing);
}

void LeaderBoard::CallKingOfChefsLeaderboardWithLogin() {
    SendAndShow(eLEADERBOARD::KingOfChefs);
}

void LeaderBoard::SendAndShow(eLEADERBOARD id) {
    Send(id);
    accountMgr.Services().ShowLeaderboard(BoardId(id));
}

void LeaderBoard::Send(eLEADERBOARD id) {
    accountMgr.Services().ReportScore(BoardId(id), GetValue(id));
}

int64_t LeaderBoard::GetValue(eLEADERBOARD id) {
    switch (id) {
        case eLEADERBOARD::KingOfChefs: return std::max(DataMgr::Instance().m_DataFish.c_MadeFood, 0);
        case eLEADERBOARD::donateKing: {
            const double total = DataMgr::Instance().town.dataDonate.GetTotalDonate();
            return total < DONATE_SCORE_UNIT ? 0 : static_cast<int64_t>(std::trunc(total / DONATE_SCORE_UNIT));
        }
    }
    return 0;
}

void ShowBoardOnceOnline(Component& panel, Action open) {
    ServerTimer::Instance().AddCheckNetworkEvent(panel, [&panel, open = std::move(open)] {
        if (!PopupMgr::Instance().IsContains(panel.GetNode())) return;
        if (!AccountMgr::Instance().IsLogin()) {
            return Popup::Instance().ShowDefaultPopup(OFFLINE_SPRITE, Tr("MsgNetworkNotConnected"));
        }
        open();
    });
    ServerTimer::Instance().CheckNetwork();
}
