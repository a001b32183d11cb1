/*
 * Signs the player in through the game services, and reports scores to the boards it opens. A
 * successful plain Login stores a flag that OnFirstFrame reads at the next start. The leaderboard
 * calls report the current value before they ask for the board, so that it can include it.
 * ShowBoardOnceOnline puts a network check and a sign-in test in front of such a call.
 */
#include "services/account/account_mgr.h"

#include <algorithm>
#include <limits>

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

// `donateKing` leaves the switch for the last return, so every path returns an id.
const std::string& BoardId(eLEADERBOARD id) {
    switch (id) {
        case eLEADERBOARD::KingOfChefs: return Settings::Text("cookBoardId");
        case eLEADERBOARD::donateKing: break;
    }
    return Settings::Text("donateBoardId");
}

}  // namespace

void AccountMgr::OnFirstFrame() {
    // With no stored value the default of 1 applies, so a first start signs in; any stored value
    // but 1 prevents it.
    if (Store::Instance().GetInt(TRY_LOGIN, 1) == 1) Login();
}

void AccountMgr::Login() {
    if (IsLogin()) return;
    services.SignIn(*this, [](bool succeeded) {
        // A failure leaves the stored flag as it was, so it does not stop the next start from
        // trying.
        if (!succeeded) return Log::Info("sign-in failed");
        Store::Instance().Set(TRY_LOGIN, 1);
        Analytics::LogEvent("Login");
    });
}

void AccountMgr::Login(Action action, bool /*noLoginWin*/) {
    if (IsLogin()) return;
    // Unlike the plain Login, a success here stores no flag and logs no event.
    services.SignIn(*this, [action = std::move(action)](bool succeeded) {
        if (!succeeded) return Log::Info("sign-in failed");
        action();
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
            // A total of 2.5e16 makes 2.5 units and scores 2, while 9e15 is less than one unit and
            // scores 0.
            const double units = DataMgr::Instance().town.dataDonate.GetTotalDonate() / DONATE_SCORE_UNIT;
            if (units < 1) return 0;
            // A total this large no longer fits the score, and converting it would be undefined.
            constexpr double CEILING = 0x1p63;
            // The ceiling is one above the largest `int64_t`. A double holds it exactly but would
            // round that largest value up to it, so the test has to be a strict "less than".
            return units < CEILING ? static_cast<int64_t>(units) : std::numeric_limits<int64_t>::max();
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
    // Comes last, so that the handler is in place by the time the check answers.
    ServerTimer::Instance().CheckNetwork();
}
