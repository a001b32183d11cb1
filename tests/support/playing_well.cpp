/*
 * Plays mini-games by looking up nodes, reading the picture, text or place they show and touching
 * the screen to match. Nodes are looked up again as a game goes on, and taps on a given node go
 * through TapNode, which asks where it can be reached.
 */
#include "support/playing_well.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minigames/martial_test/martial_test.h"
#include "minigames/pccafe/find_costs.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "playtest/nodes.h"

using namespace std::chrono_literals;

namespace {

bool Shown(std::string_view query) {
    return std::ranges::any_of(Matches(query), &Node::IsShown);
}

// Shown while its card lies face down, so a hidden cover means a card already turned or taken.
Node& Cover(int i) {
    return *Matches("cardParent/card (" + std::to_string(i) + ")/Button").at(0);
}

/// The whole boards on the mat, by their centre's x.
std::vector<float> WholeBoards() {
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        for (Node* whole : Matches(Indexed("targetPool/target", i) + "/whole")) {
            if (whole->IsShown()) xs.push_back(whole->CanvasRect().Centre().x);
        }
    }
    return xs;
}

}  // namespace

void TapNode(Player& player, Node& node) {
    const std::optional<Vec2> at = Reach(node);
    if (!at) ADD_FAILURE() << node.name << " cannot be reached";
    // The failure does not stop the test; the touch then falls on the default point and play goes
    // on.
    player.Touch(at.value_or(Vec2{}));
}

std::string TurnOver(Player& player, int i) {
    TapNode(player, Cover(i));
    return Matches("cardParent/card (" + std::to_string(i) + ")").at(0)->Get<Image>()->sprite.Name();
}

void MatchAllPairs(Player& player) {
    // Holds each face seen whose pair is not yet taken, with the card that showed it. Say card 0
    // shows A and 1 shows B: both are noted. Card 1 comes next and is its own entry, so an unseen
    // card is turned, 2. If that shows A, cards 2 and 0 are taken and B stays noted.
    std::map<std::string, int> seen;
    const auto unknown = [&](int after) {
        for (int j = after + 1; j < 36; ++j) {
            if (!Cover(j).IsShown()) continue;
            if (std::ranges::none_of(seen, [j](const auto& entry) { return entry.second == j; })) return j;
        }
        // Not reached while each face lies on two cards: a partner not yet seen is then always
        // after i.
        return -1;
    };
    for (int i = 0; i < 36; ++i) {
        if (!Cover(i).IsShown()) continue;
        const std::string first = TurnOver(player, i);
        if (const auto known = seen.find(first); known != seen.end() && known->second != i) {
            TurnOver(player, known->second);
            seen.erase(known);
            continue;
        }
        const int j = unknown(i);
        const std::string second = TurnOver(player, j);
        if (second == first) continue;
        // Two that differ must turn back before either can be tapped again.
        player.Wait(600ms);
        seen[first] = i;
        if (const auto known = seen.find(second); known != seen.end()) {
            const int partner = known->second;
            seen.erase(known);
            TurnOver(player, j);
            TurnOver(player, partner);
        } else {
            seen[second] = j;
        }
    }
}

void ChaseCoins(Player& player) {
    const Node& can = ShownNode("character");
    while (!Matches("leagueOverwatchLegend/btn_gameExit").at(0)->IsShown()) {
        Vec2 target{0, -200};
        for (const auto& coin : ShownNode("coinPool").Children()) {
            if (coin->IsShown() && coin->position.y > can.position.y && coin->position.y < target.y + 400) {
                target = {coin->position.x, -200};
            }
        }
        // The loop has no wait of its own, so the touches must move the game's time on.
        player.Touch(target);
    }
}

void OpenTheCoinBooks(Player& player) {
    const auto book = [](int i) -> Node& { return *Matches("bookParent/book (" + std::to_string(i) + ")").at(0); };
    TapNode(player, ShownNode("findCoins/btn_start"));
    std::vector<int> coins;
    for (int i = 0; i < 50; ++i) {
        if (book(i).Get<Image>()->sprite == Sprite("minigames/books#coinBook")) coins.push_back(i);
    }
    EXPECT_EQ(coins.size(), 20u);
    player.Wait(400ms);
    for (int i : coins) TapNode(player, book(i));
}

void TapTheSumsInOrder(Player& player) {
    TapNode(player, ShownNode("findCosts/btn_start"));
    player.Wait(100ms);
    for (int number = 1; number <= 30; ++number) {
        for (int i = 0; i < 30; ++i) {
            Node& sum = *Matches("buttonParent/button (" + std::to_string(i) + ")").at(0);
            if (TextOf(sum) == BillionLabel(number)) TapNode(player, sum);
        }
    }
}

void StrikeEveryBoard(Player& player) {
    TapNode(player, ShownNode("martialTest/btn_gameStart"));
    // At most 7200 passes, so a round that never ends fails the check below instead of hanging.
    for (int frame = 0; frame < 60 * 120 && !Shown("martialTest/btn_gameExit"); ++frame) {
        bool over = false;
        // A board 11 units from the line is struck; one at 12 is left for a later frame.
        for (float x : WholeBoards()) over |= std::abs(x - MartialTest::clearPointX) < 12;
        over ? player.Touch(MAT_STRIKE) : player.Wait(FRAME);
    }
    EXPECT_TRUE(Shown("martialTest/btn_gameExit")) << "the round has not ended";
}
