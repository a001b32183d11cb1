/*
 * Builds the hidden node and its 60 pieces of paper, which PartyPopper::Fly moves by child index,
 * with the five colours taken in turn.
 */
#include "ui/kit/kit.h"
#include "ui/party_popper.h"

void BuildPartyPopper(Node& parent) {
    constexpr int PIECES = 60;
    constexpr Color COLORS[] = {theme::GOLD, theme::CORAL, theme::MINT, theme::BLUE, theme::CREAM};
    Node& node = kit::Group(parent, "partyPopper", {.shown = false});
    node.Add<PartyPopper>();
    for (int i = 0; i < PIECES; ++i) {
        kit::Panel(node, "paper", {.size = {15, 26}, .color = COLORS[i % std::size(COLORS)], .radius = 4});
    }
}
