#pragma once

#include "ui/base_ui.h"

/// A building's panel, pushed on the popup stack above the town. However it is closed, the town returns to its map.
class TownPanel : public BaseUI {
public:
    /// The building's own start, once its entry story is over or skipped.
    virtual void ShowMenu() {}

    void OnHide() override;
};
