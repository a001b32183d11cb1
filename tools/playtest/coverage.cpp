/*
 * Keeps two collections of node paths, the screens known to exist and those that have been on
 * show, and reports how they differ. Survey fills the first from the whole scene, hidden nodes
 * included; Look adds to the second what is visible at that moment, so it has to be called again
 * as play goes on.
 */
#include "playtest/coverage.h"

#include "platform/scene/scene.h"

#include "mainscreen/main_tab.h"
#include "minigames/aquarium/collection.h"
#include "minigames/driving/drive_in_game.h"
#include "minigames/martial_test/martial_test.h"
#include "minigames/parking/parking_game.h"
#include "minigames/pccafe/pccafe_game.h"
#include "minigames/river/fishing_game.h"
#include "minigames/runner/running_game.h"
#include "minigames/stacking/ssah_ui.h"
#include "playtest/nodes.h"
#include "town/town_panel.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_mgr.h"

namespace {

bool IsScreen(const Node& node) {
    return node.Get<TownPanel>() || node.Get<MainTab>() || node.Get<BasePopup>() || node.Get<RunningGame>() ||
           node.Get<DriveInGame>() || node.Get<MartialTest>() || node.Get<PcCafeGame>() || node.Get<ParkingGameUI>() ||
           node.Get<SsahUI>() || node.Get<FishingGameMgr>() || node.Get<Collection>();
}

// Visits a node before its children, whether or not it is shown.
void Walk(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.Children()) Walk(*child, visit);
}

}  // namespace

void Coverage::Survey() {
    const auto visit = [this](Node& node) {
        if (IsScreen(node)) screens.insert(node.Path());
    };
    Walk(Scene::Instance().Root(), visit);
    Walk(Scene::Instance().Kept(), visit);
}

void Coverage::Look() {
    ForEachShown([this](Node& node) {
        if (IsScreen(node)) seen.insert(node.Path());
    });
    // Whatever the stack holds is a screen too, though it may be made as it opens.
    if (const Node* top = PopupMgr::Instance().IsPeek(); top && top->IsShown()) {
        // Goes into both collections, so that a popup made after the survey counts in the total
        // too.
        screens.insert(top->Path());
        seen.insert(top->Path());
    }
}

void Coverage::Report(std::ostream& out) const {
    out << "monkey: shown " << seen.size() << " of " << screens.size() << " screens";
    const char* separator = "; never ";
    for (const std::string& path : screens) {
        if (seen.contains(path)) continue;
        // Prints the last part of the path: "Town/Park" gives "Park". With no slash, npos + 1
        // wraps to 0 and the whole path is printed.
        out << separator << path.substr(path.rfind('/') + 1);
        // The first name follows "; never " and later ones a comma; if all were seen, neither is
        // printed.
        separator = ", ";
    }
    out << std::endl;
}
