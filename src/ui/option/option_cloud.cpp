#include "platform/lang/languages.h"
#include "services/account/account_mgr.h"
#include "services/clock/server_timer.h"
#include "services/cloud/cloud.h"
#include "ui/option/option.h"

void Option::OnClickCloud() {
    if (ServerTimer::CheckInternetConnection()) CloudEvent();
}

void Option::CloudEvent() {
    AccountMgr& account = AccountMgr::Instance();
    if (account.IsLogin()) return SetActiveCloud();
    account.Login(Guard([this] { SetActiveCloud(); }), false);
}

void Option::SetActiveCloud() {
    ShowPage(&cloud->GetNode(), "Cloud");
    cloud->CallCloud();
}
