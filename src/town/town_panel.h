#pragma once

#include <optional>

#include "collections/cartoons/cartoon_mgr.h"
#include "ui/base_ui.h"

/// A building's panel, pushed on the popup stack above the town. However it is closed, the town returns to its map.
class TownPanel : public BaseUI {
public:
    /// The building's own start, once its entry story is over or skipped.
    virtual void ShowMenu() {}
    /// The story viewer's page that `ShowMenu` opens on, made ready while the player reads the door; none for a
    /// building that opens on a page of its own.
    virtual std::optional<Page> OpeningPage() const { return std::nullopt; }

    void OnHide() override;
};
