/*
 * Builds the debug button and the panel it opens and closes, then hands the panel and its buttons
 * to the DebugBtn component that gives them their labels and actions.
 */
#include "core/debug_btn.h"
#include "ui/kit/kit.h"

void BuildDebugPanel(Node& parent) {
    Node& node = kit::Group(parent, "debug");
    auto& debug = node.Add<DebugBtn>();
    kit::Button(node, "btn_debug", {.at = {-316, 300}, .size = {68, 68}, .icon = "icon/1f6e0", .tone = Tone::Danger})
        .onClick.Add(debug, [&debug] { debug.OnOpenBtn(); });

    debug.popup =
        &kit::Panel(node, "cheats",
                    {.at = {-100, 60}, .size = {340, 560}, .color = theme::INK, .blocks = true, .shown = false})
             .GetNode();
    // The rows run from 228 down to 228 - 76 * 6 = -228, evenly about 0, with gaps of 8. An eighth
    // would sit at -304, outside a panel 560 high.
    for (int i = 0; i < DebugBtn::CHEAT_COUNT; ++i) {
        debug.buttonArr[i] = &kit::Button(*debug.popup, Indexed("btn_cheat", i),
                                          {.at = {0, 228.f - 76 * i}, .size = {300, 68}, .tone = Tone::Plain});
    }
}
