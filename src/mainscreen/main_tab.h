#pragma once

#include "ui/base_ui.h"

/// A tab of the main screen. However it is hidden, the screen returns to its main panel.
class MainTab : public BaseUI {
public:
    /// On the tab's button in the main panel.
    Node* upgrade_mark = nullptr;

    /// Whether something on the tab is affordable.
    virtual bool IsAvailableToUpgrade() const { return false; }
    /// Runs when the tab is shown, and after every tap and income tick while it is.
    virtual void CheckButton() {}

    void SetUpgradableMark() override { upgrade_mark->SetShown(IsAvailableToUpgrade()); }
    void OnShow() override;
    void OnHide() override;
};
