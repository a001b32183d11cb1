#pragma once

#include "platform/widgets/image.h"

/// The window in which a capsule shakes for a second and opens for another. Whoever opens it closes it.
class Capsule : public Component {
public:
    static constexpr Ticks LENGTH = 2s;

    Node* ball = nullptr;
    /// The halves, which are shut at the ball's middle.
    Node* top = nullptr;
    Node* bottom = nullptr;
    Image* prize = nullptr;

    void ShowDollAnimPopup(Sprite doll);
    /// Closes this window, and no other.
    void CloseDollAnimPopup();

    void OnShow() override { Start(ShakeAndOpen()); }

private:
    Routine ShakeAndOpen();
};

Capsule& BuildCapsule(Node& overlays);
