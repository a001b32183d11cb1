/*
 * Plays at random until the asked number of actions is done or a check fails. Each round takes one
 * weighted random action, relaunches the game if that closed it, and checks that the game's
 * figures and flags agree; at regular rounds it must also find its way back to the main panel.
 * Button presses are steered by counts that outlast a relaunch. The coverage report is written at
 * the end and also before a PlayError is passed on.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "mainscreen/doll/capsule.h"
#include "mainscreen/scene_main.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/martial_test/martial_test.h"
#include "minigames/pccafe/pccafe_game.h"
#include "minigames/runner/running_game.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "playtest/coverage.h"
#include "playtest/nodes.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr int ACTIONS_BETWEEN_ESCAPES = 50;
// Each step is a back key and, if that was not enough, a short wait.
constexpr int MOST_ESCAPE_STEPS = 40;
/// Out of 4, how often a press goes to the least pressed button in reach.
constexpr int STEERED_SHARE = 3;

// True when a shown node carries at least one of the given component types. The walk cannot be
// stopped midway, so after a hit the remaining nodes are visited without being looked at.
template <class... Owners>
bool IsAnyShown() {
    bool shown = false;
    ForEachShown([&](Node& node) { shown = shown || ((node.Get<Owners>() != nullptr) || ...); });
    return shown;
}

/// The one shown node of that name, when a touch reaches it.
std::optional<Vec2> Reachable(const std::string& name) {
    // Hidden namesakes are dropped before counting. Two shown ones still give nothing, as the name
    // does not tell which is meant.
    auto matches = Matches(name);
    std::erase_if(matches, [](const Node* node) { return !node->IsShown(); });
    return matches.size() == 1 ? Reach(*matches[0]) : std::nullopt;
}

// Between actions it keeps node paths rather than node pointers, because a relaunch builds the
// nodes anew.
class Monkey {
public:
    // It has a generator of its own because the game re-seeds the shared one.
    explicit Monkey(Player& player) : player(player), random(Random::Range(0, INT_MAX)) { coverage.Survey(); }

    Coverage coverage;

    void Act() {
        // Out of 200, so two numbers make one percent: 52% taps on a button, 5% longer holds, 13%
        // touches anywhere, 8% drags, 9% back keys, 8% waits, 2% network switches, and 1% each for
        // language, quitting and killing. A roll of 150 falls between 140 and 155 and drags.
        const int roll = Below(200);
        if (roll < 104) return PressButton(FRAME);
        // The added frame keeps the hold between 1 and 60 frames, never zero.
        if (roll < 114) return PressButton(Below(60) * FRAME + FRAME);
        if (roll < 140) return player.Touch(Anywhere());
        if (roll < 156) return DragSomewhere();
        if (roll < 174) return player.PressKey(Key::Back);
        if (roll < 190) return player.Wait(Below(180) * FRAME);
        if (roll < 194) {
            player.device.online = !player.device.online;
            return;
        }
        if (roll < 196) return ChangeLanguage();
        // Both leave no game running, so Resume has to follow before anything else touches it.
        // Kill skips the closing call that Quit makes.
        roll < 198 ? player.Quit() : player.Kill();
    }

    void Resume() {
        if (!player.IsRunning()) {
            // The first factor is 0 or 1, so about half of the relaunches follow at once and the
            // others after up to 99,999 seconds, nearly 28 hours.
            player.device.uptime += Below(2) * Below(100'000) * 1s;
            player.Start();
            coverage.Survey();
        }
        while (Scene::Instance().Index() != GAME_SCENE) player.Wait(FRAME);
        coverage.Look();
    }

    void CheckInvariants() const {
        player.Inspect();
        const auto& data = DataMgr::Instance();
        const DataBank& bank = data.town.dataBank;
        const double money[] = {data.cash, bank.totalDeposit, bank.interestRate, data.main.dataCountry.totalTax};
        // Comparing with zero already turns down NaN but lets infinity through, hence the second
        // test.
        if (!std::ranges::all_of(money, [](double amount) { return amount >= 0 && std::isfinite(amount); }) ||
            data.mana < 0 || data.goldmana < 0)
            throw PlayError("a currency is negative or not finite");
        const DataHouse& house = data.town.dataHouse;
        // Points only move between unspent and spent. With 3 left and 4, 2 and 1 spent, the sum of
        // 10 must equal the total earned plus the starting points.
        const int spent = house.tabBuffPoint + house.secondsBuffPoint + house.rewardBuffPoint;
        if (house.extraPoint < 0 || spent < 0 ||
            house.extraPoint + spent != house.GetTotalBuffPoint() + DataHouse::START_POINTS)
            throw PlayError("the house's stat points do not add up");
        const auto& input = InputMgr::Instance();
        // Checked in one direction: the flag needs a mini-game on screen, but a mini-game without
        // the flag passes here.
        if (input.isMiniGame && !IsAnyShown<RunningGame, DriveInGame, MartialTest, PcCafeGame>())
            throw PlayError("the mini-game flag is set with no mini-game shown");
        if (input.bSaving && !Popup::Instance().systemPopup->GetNode().IsShown() && !IsAnyShown<Capsule>())
            throw PlayError("the saving flag is set with nothing being saved");
    }

    /// The player is never stuck: waiting and the back key lead to the main panel.
    void Escape() {
        for (int step = 0; step < MOST_ESCAPE_STEPS; ++step) {
            if (IsAtMainPanel()) return;
            player.PressKey(Key::Back);
            Resume();
            // The key may have closed the game, so Resume comes before the panel is looked at. The
            // wait may close it as well, so another Resume follows.
            if (!IsAtMainPanel()) player.Wait(250ms);
            Resume();
        }
        // An empty stack in the message means that no popup is in the way, so the panel itself is
        // hidden or covered, or one of the two flags is still set.
        const Node* top = PopupMgr::Instance().IsPeek();
        throw PlayError("stuck at " + (top ? top->Path() : "an empty stack"));
    }

private:
    // Gives 0 to limit - 1. The limit must be above zero, as it divides.
    int Below(int limit) { return static_cast<int>(random() % limit); }

    // The canvas has its origin in the middle, so half its size is taken off: a roll of 0 and 0 is
    // a corner.
    Vec2 Anywhere() { return Vec2{float(Below(int(CANVAS.x))), float(Below(int(CANVAS.y)))} - CANVAS / 2; }

    void DragSomewhere() {
        // The two points are rolled in separate statements because the order in which arguments
        // are evaluated is not fixed, and a seed has to give the same drag each time.
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        player.Drag(from, to, Below(30) * FRAME);
    }

    /// As a player does it: the settings, their language page, and one of the languages, as far as each is in reach.
    void ChangeLanguage() {
        const std::string language = "btn_" + std::string(LANGUAGES[Below(LANGUAGES.size())].code);
        for (const std::string& name : {std::string("btn_option"), std::string("btn_language"), language}) {
            // A tap may have closed the game.
            const auto point = player.IsRunning() ? Reachable(name) : std::nullopt;
            // Gives up quietly where the way is blocked, and whatever was opened so far stays open
            // for the next actions.
            if (!point) return;
            player.Touch(*point);
        }
    }

    /// Mostly one of those pressed least so far, so that a long run goes everywhere.
    void PressButton(Ticks held) {
        struct Candidate {
            Node* node;
            // Points into the map of counts. Elements of an unordered_map stay in place when it
            // grows, so the pointer holds while further paths are added.
            int* presses;
        };
        std::vector<Candidate> buttons;
        ForEachShown([&](Node& node) {
            if (node.Get<Button>()) buttons.push_back({&node, &presses[node.Path()]});
        });
        // The stable sort keeps the shuffled order among equals. Counts of 2, 0, 1 and 0 become 0,
        // 0, 1 and 2, with chance deciding which of the two zeros is first. One time in four the
        // sort is left out.
        std::ranges::shuffle(buttons, random);
        if (Below(4) < STEERED_SHARE) {
            std::ranges::stable_sort(buttons, {}, [](const Candidate& button) { return *button.presses; });
        }
        for (const Candidate& button : buttons) {
            if (const auto point = Reach(*button.node)) {
                // Counted before the touch, and the loop is left straight after it, since the
                // touch can do away with the nodes in the list.
                ++*button.presses;
                return player.Touch(*point, held);
            }
        }
    }

    static bool IsAtMainPanel() {
        const auto& input = InputMgr::Instance();
        Node& panel = *SceneMain::Instance().mainMenu;
        return PopupMgr::Instance().IsEmpty() && panel.IsShown() && Reach(panel) && !input.isMiniGame && !input.bSaving;
    }

    Player& player;
    std::mt19937 random;
    std::unordered_map<std::string, int> presses;
};

}  // namespace

void RunMonkey(Player& player, int actions, std::ostream& out) {
    // The Monkey surveys the screens as it is built, which needs a running game.
    player.RequireRunning();
    Monkey monkey(player);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
            monkey.Resume();
            // Comes before the checks, so that they also cover the state the way back has left
            // behind.
            if (action % ACTIONS_BETWEEN_ESCAPES == 0) monkey.Escape();
            monkey.CheckInvariants();
        } catch (const PlayError& error) {
            monkey.coverage.Report(out);
            throw PlayError("action " + std::to_string(action) + ": " + error.what());
        }
    }
    monkey.coverage.Report(out);
}
