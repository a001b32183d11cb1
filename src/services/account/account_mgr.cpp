#include "services/account/account_mgr.h"

#include <cmath>

#include "core/data_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/base/log.h"
#include "platform/device/settings.h"
#include "platform/store/store.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// Missing means yes.
constexpr const char* TRY_LOGIN = "TryLogin";

const std::string& BoardId(eLEADERBOARD id) {
    switch (id) {
        case eLEADERBOARD::donateKing: return Settings::Text("donateBoardId");
    }
    return Settings::Text("donateBoardId");
}

}  // namespace

void AccountMgr::OnFirstFrame() {
    if (Store::Instance().GetInt(TRY_LOGIN, 1) == 1) Login();
}

void AccountMgr::Login() {
    if (IsLogin()) return;
    services.SignIn(*this, [](bool succeeded) {
        if (!succeeded) return Log::Info("sign-in failed");
        Store::Instance().Set(TRY_LOGIN, 1);
        Analytics::LogEvent("Login");
    });
}

void LeaderBoard::CallDonateLeaderboardWithLogin(Node& donatePanel) {
    PopupMgr::Instance().Close(donatePanel);
    Send(eLEADERBOARD::donateKing);
    accountMgr.Services().ShowLeaderboard(BoardId(eLEADERBOARD::donateKing));
}

void LeaderBoard::Send(eLEADERBOARD id) {
    accountMgr.Services().ReportScore(BoardId(id), GetValue(id));
}

int64_t LeaderBoard::GetValue(eLEADERBOARD id) {
    switch (id) {
        case eLEADERBOARD::donateKing: {
            const double total = DataMgr::Instance().town.dataDonate.GetTotalDonate();
            return total < DONATE_SCORE_UNIT ? 0 : static_cast<int64_t>(std::trunc(total / DONATE_SCORE_UNIT));
        }
    }
    return 0;
}
