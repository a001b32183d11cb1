#pragma once

#include "platform/base/singleton.h"
#include "town/town_menu.h"
#include "ui/popups/base_popup.h"

/// Asks whether to go into a building. Its yes goes in; closing it any other way goes nowhere.
class EnterMenu : public BasePopup, public Singleton<EnterMenu> {
public:
    void Open(eTOWN_MENU menu);
    void OnClickYes();
};

EnterMenu& BuildEnterMenu(Node& overlays);
