#pragma once

#include "mainscreen/main_tab.h"

/// A tab of one of the markets. The main screen asks for its texts every second, but they are written only while it
/// is shown.
class MarketTab : public MainTab {
public:
    void SetText() final {
        if (GetNode().IsShown()) SetShownText();
    }

    void OnShow() override {
        MainTab::OnShow();
        SetText();
    }

protected:
    virtual void SetShownText() = 0;
};
