#pragma once

#include "platform/ads/ad_network.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class AdmobAds;

/// The ad network that ships: a five-second spot of the game's own, on a node that is shown while it plays.
/// It needs no key and no unit, but like any network it loads nothing while the device is offline.
class HouseAd : public Component, public AdNetwork {
public:
    static constexpr Ticks LENGTH = 5s;

    Image* progress = nullptr;
    Text* txt_secondsLeft = nullptr;
    /// Raised just before the spot is shown, for its layout to choose and translate it.
    Event<> onOpening;
    /// Makes the next `Show` fail.
    bool failNextDisplay = false;

    void Initialize(const std::string& sdkKey) override;
    void Load(const std::string& unitId) override;
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& unitId) override;

    void Click() { Post(clicked); }
    /// Earns nothing before the end.
    void Close();

    void Update() override;

private:
    Routine Play();
    void Post(const Event<>& event);

    bool ready = false;
};

/// The ad component, which the first call builds on the node that survives scene loads.
AdmobAds& KeepAdmobAds();
