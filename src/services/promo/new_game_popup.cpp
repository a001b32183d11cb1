/*
 * Offers the banner when the settings hold a page and the store has no answer yet, and opens that
 * page on a click. OnClickPopup opens and closes but writes no mark itself; that is left to
 * OnHide, which also saves.
 */
#include "services/promo/new_game_popup.h"

#include "core/data_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/store/store.h"
#include "ui/popups/popup_mgr.h"

namespace {

/// Beside the records, and outside the cloud snapshot: once answered, the banner stays away on this device.
constexpr std::string_view ANSWERED = "StartPopup_Chirstmas";

const std::string& BannerPage() {
    return Settings::Get("newGameBanner")["page"].String();
}

}  // namespace

bool NewGamePopup::HasBanner() {
    return !BannerPage().empty();
}

void NewGamePopup::OpenBannerPage(std::string_view event) {
    Device::Instance().OpenUrl(BannerPage());
    Analytics::LogEvent(event);
}

void NewGamePopup::OpenNewGamePopup() {
    if (HasBanner() && CheckCondition()) PopupMgr::Instance().AddPopup(GetNode());
}

bool NewGamePopup::CheckCondition() {
    // A store without the key reads as 0, so a device that has never shown the banner passes.
    return Store::Instance().GetInt(ANSWERED, 0) == 0;
}

void NewGamePopup::OnClickPopup() {
    OpenBannerPage("Banner_Start_Christmas");
    PopupMgr::Instance().Close(GetNode());
}

void NewGamePopup::OnHide() {
    Store::Instance().Set(ANSWERED, 1);
    DataMgr::Instance().Save();
}
