/*
 * Builds the auto-touch button in row 1 and points an AutoTouch at its parts; both sprites must be
 * set as well, since OnCreate picks one of them by ownership.
 */
#include "mainscreen/buffs/auto_touch.h"
#include "mainscreen/buffs/stage_button.h"
#include "ui/kit/kit.h"

void BuildAutoTouch(Node& parent) {
    Node& node = kit::Group(parent, "autoTouch");
    auto& touch = node.Add<AutoTouch>();
    touch._notPurchased = "shop/boosts#autoForAd";
    touch._purchased = "shop/boosts#auto";
    const StageButton parts = BuildStageButton(node, "btn_autoTouch", 1, touch._notPurchased);
    parts.button.onClick.Add(touch, [&touch] { touch.OnBtnClick(); });
    touch._btn = &parts.button;
    touch._imgOnBtn = &parts.icon;
    touch._textOnBtn = &parts.caption;
    touch._timeText = &parts.time;
}
