/*
 * Turns a random draw into a fish kind by scanning the table's rising limits for the first that is
 * not below it.
 */
#include "minigames/river/fish_kinds.h"

namespace {

template <class Bound>
int KindOf(int draw, Bound bound) {
    // A draw of 96 gives kind 7 both ways, but 95 gives kind 6 on the first fill and kind 7 on a
    // refill. A draw past the last limit falls to the last kind.
    for (int kind = 0; kind < DataFish::FishesCount; ++kind) {
        if (draw <= bound(FISH_KINDS[kind])) return kind;
    }
    return DataFish::FishesCount - 1;
}

}  // namespace

int FirstFillKind(int draw) {
    return KindOf(draw, [](const FishKind& kind) { return kind.firstFillUpTo; });
}

int RefillKind(int draw) {
    return KindOf(draw, [](const FishKind& kind) { return kind.refillUpTo; });
}
