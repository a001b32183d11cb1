#pragma once

#include "platform/scene/node.h"

/// A banner for a new game, offered after the offline earnings until the player closes or follows it once.
class NewGamePopup : public Component {
public:
    /// Whether the settings name a banner's page; without one there is no banner.
    static bool HasBanner();
    /// Opens the banner's page from elsewhere, which does not count as answering the banner.
    static void OpenBannerPage(std::string_view event);

    void OpenNewGamePopup();
    /// Never answered on this device.
    static bool CheckCondition();
    void OnClickPopup();

    /// However it is closed, it is never offered again.
    void OnHide() override;
};

/// The banner, in `overlays`. Hidden at first.
NewGamePopup& BuildNewGamePopup(Node& overlays);
