/*
 * Deals the ten slots in random order and lights them one at a time. GameOn must come first, as it
 * refills the order from which Light takes and removes one slot per call; an endless routine then
 * blinks that slot.
 */
#include "minigames/parking/alpha_box.h"

#include <chrono>

#include "platform/base/random.h"
#include "platform/widgets/image.h"

using namespace std::chrono_literals;

namespace {

constexpr auto BLINK_STEP = 800ms;
/// The slot of a fresh order that the first car takes.
constexpr int FIRST_PICK = 3;

}  // namespace

void AlphaBox::Clear() {
    std::vector<int> left;
    for (int i = 0; i < AlphaBoxCount; ++i) left.push_back(i);
    c_idx.clear();
    while (!left.empty()) {
        const int pick = Random::Range(0, static_cast<int>(left.size()));
        c_idx.push_back(left[pick]);
        left.erase(left.begin() + pick);
    }
}

void AlphaBox::GameOn() {
    Clear();
    HideAll();
    Light(FIRST_PICK);
}

void AlphaBox::GameReStart() {
    HideAll();
    Light(0);
}

void AlphaBox::HideAll() {
    for (Image* box : alphaBox) box->GetNode().Hide();
    marker->Hide();
}

// The index must exist in c_idx. With the order 4, 7, 0, 2 and so on, GameOn takes 2 and the next
// GameReStart takes 4. The old blink stops first, or two routines would run at once.
void AlphaBox::Light(int index) {
    _currentidx = c_idx[index];
    c_idx.erase(c_idx.begin() + index);
    blink.Stop();
    blink = Start(ShowAlphaBox());
}

Routine AlphaBox::ShowAlphaBox() {
    Image& image = *alphaBox[_currentidx];
    image.GetNode().Show();
    Node& slot = image.GetNode();
    marker->position = slot.position;
    marker->Show();
    bool on = false;
    while (true) {
        image.color.a = on ? BLINK_ALPHA : 0;
        on = !on;
        co_await Wait(BLINK_STEP);
    }
}
