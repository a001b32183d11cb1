/*
 * Forwards a screen's request to close to the shared popup stack.
 */
#include "ui/base_ui.h"

#include "ui/popups/popup_mgr.h"

void BaseUI::RemovePopup() {
    PopupMgr::Instance().RemovePopup();
}
