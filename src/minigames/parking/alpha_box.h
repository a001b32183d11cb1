#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

class Image;

/// Lights the slot where the present car must park. The slots of one game come in a shuffled order without repeats;
/// the lit one's highlight blinks faintly, and its marker pulses over it so that it is found at a glance.
class AlphaBox : public Component {
public:
    static constexpr int AlphaBoxCount = 10;
    static constexpr float BLINK_ALPHA = 0.1f;

    /// By slot.
    std::array<Image*, AlphaBoxCount> alphaBox{};
    /// Stands over the lit slot.
    Node* marker = nullptr;

    /// The slots of this game not lit yet. The game empties it before `GameOn`.
    std::vector<int> c_idx;
    /// The lit slot.
    int _currentidx = -1;

    /// The first car of a game: a fresh order, and its fourth slot lit.
    void GameOn();
    /// Each later car: the next slot of the order.
    void GameReStart();

private:
    void Clear();
    void HideAll();
    void Light(int index);
    Routine ShowAlphaBox();

    Task blink;
};
