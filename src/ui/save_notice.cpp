/*
 * Reports trouble with the save in a banner. On creation it takes the store's recovery result, and
 * from then on Update compares the last flush with its own flag. While that flag is set, a timer
 * saves again every five seconds.
 */
#include "ui/save_notice.h"

#include "core/data_mgr.h"
#include "platform/lang/languages.h"
#include "platform/store/store.h"

namespace {

constexpr Ticks RETRY_PERIOD = 5s;

}  // namespace

void SaveNotice::OnCreate() {
    const Store::Recovery recovery = Store::Instance().TakeRecovery();
    if (recovery == Store::Recovery::FromGoodCopy) Tell(Tr("SaveRestored"));
    if (recovery == Store::Recovery::StartedAnew) Tell(Tr("SaveStartedAnew"));

    Every(RETRY_PERIOD, RETRY_PERIOD, [this] {
        if (failing) DataMgr::Instance().Save();
    });
}

void SaveNotice::Update() {
    // Acting only on a change keeps a banner that the player has dismissed hidden for the rest of
    // the same run of failures.
    if (failing == Store::Instance().LastFlushFailed()) return;
    failing = !failing;
    failing ? Tell(Tr("SaveFailed")) : banner->Hide();
}

void SaveNotice::Tell(std::string text) {
    txt_notice->Set(std::move(text));
    banner->Show();
}
