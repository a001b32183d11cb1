#include "platform/lang/languages.h"
#include "services/account/account_mgr.h"
#include "services/cloud/cloud.h"
#include "ui/option/option.h"

void Option::OnClickCloud() {
    // The slot service is asked rather than the network, since a slot in a folder on this machine needs none.
    if (cloud->IsReachable()) CloudEvent();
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
