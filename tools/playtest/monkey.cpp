#include "playtest/monkey.h"

#include <random>

#include "core/data_mgr.h"
#include "core/game_mgr.h"
#include "mainscreen/scene_main.h"
#include "platform/widgets/button.h"
#include "playtest/nodes.h"
#include "ui/input_mgr.h"
#include "ui/popups/popup_mgr.h"

namespace {

constexpr int ACTIONS_BETWEEN_ESCAPES = 50;
constexpr int MOST_ESCAPE_STEPS = 40;

class Monkey {
public:
    // It has a generator of its own because the game re-seeds the shared one.
    explicit Monkey(Player& player) : player(player), random(Random::Range(0, INT_MAX)) {}

    void Act() {
        const int roll = Below(100);
        if (roll < 52) return PressButton(FRAME);
        if (roll < 57) return PressButton(Below(60) * FRAME + FRAME);
        if (roll < 70) return player.Touch(Anywhere());
        if (roll < 78) return DragSomewhere();
        if (roll < 87) return player.PressKey(Key::Back);
        if (roll < 96) return player.Wait(Below(180) * FRAME);
        if (roll < 98) {
            player.device.online = !player.device.online;
            return;
        }
        roll == 98 ? player.Quit() : player.Kill();
    }

    void Resume() {
        if (!player.IsRunning()) {
            player.device.uptime += Below(2) * Below(100'000) * 1s;
            player.Start();
        }
        while (Scene::Instance().Index() != GAME_SCENE) player.Wait(FRAME);
    }

    void CheckInvariants() const {
        player.Inspect();
        const auto& data = DataMgr::Instance();
        if (!(data.cash >= 0) || data.mana < 0 || data.goldmana < 0) throw PlayError("a currency is negative or NaN");
    }

    /// The player is never stuck: waiting and the back key lead to the main panel.
    void Escape() {
        for (int step = 0; step < MOST_ESCAPE_STEPS; ++step) {
            if (IsAtMainPanel()) return;
            player.PressKey(Key::Back);
            Resume();
            if (!IsAtMainPanel()) player.Wait(250ms);
            Resume();
        }
        const Node* top = PopupMgr::Instance().IsPeek();
        throw PlayError("stuck at " + (top ? top->Path() : "an empty stack"));
    }

private:
    int Below(int limit) { return static_cast<int>(random() % limit); }

    Vec2 Anywhere() { return Vec2{float(Below(int(CANVAS.x))), float(Below(int(CANVAS.y)))} - CANVAS / 2; }

    void DragSomewhere() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        player.Drag(from, to, Below(30) * FRAME);
    }

    void PressButton(Ticks held) {
        std::vector<Node*> buttons;
        ForEachShown([&](Node& node) {
            if (node.Get<Button>()) buttons.push_back(&node);
        });
        while (!buttons.empty()) {
            std::swap(buttons[Below(static_cast<int>(buttons.size()))], buttons.back());
            if (const auto point = Reach(*buttons.back())) return player.Touch(*point, held);
            buttons.pop_back();
        }
    }

    static bool IsAtMainPanel() {
        const auto& input = InputMgr::Instance();
        Node& panel = *SceneMain::Instance().mainMenu;
        return PopupMgr::Instance().IsEmpty() && panel.IsShown() && Reach(panel) && !input.isMiniGame && !input.bSaving;
    }

    Player& player;
    std::mt19937 random;
};

}  // namespace

void RunMonkey(Player& player, int actions) {
    player.RequireRunning();
    Monkey monkey(player);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
            monkey.Resume();
            if (action % ACTIONS_BETWEEN_ESCAPES == 0) monkey.Escape();
            monkey.CheckInvariants();
        } catch (const PlayError& error) {
            throw PlayError("action " + std::to_string(action) + ": " + error.what());
        }
    }
}
