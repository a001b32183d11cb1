/*
 * Builds the gold-buff button, its popup with one stamp per ad, and the tag on the top bar, and
 * stores the parts in GoldBuff and GoldBuffPopup, which redraw them from the DataMain record.
 * BuildGoldBuff must come first, as BuildGoldBuffTag needs the buff it returns, and the tag must
 * follow before the buff's first redraw.
 */
#include "mainscreen/buffs/gold_buff.h"
#include "mainscreen/buffs/stage_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

namespace {

// Returns the check mark, not the stamp, because that is the node the popup shows once the ad is
// watched. The stamps are centred on the box: index 0 sits at x -225 and index 5 at 225, 90 apart.
Node& BuildStamp(Node& box, int index) {
    const bool last = index == DataMain::MAX_GOLD_BUFF_ADS - 1;
    // A cream token in a ring, each with its own screen: six ads to watch, the last one ringed in gold.
    Node& slot = kit::Panel(box, Indexed("stamp", index),
                            {.at = {(index - 2.5f) * 90, -42},
                             .size = {80, 80},
                             .color = last ? theme::GOLD : theme::LILAC,
                             .radius = 40})
                     .GetNode();
    kit::Panel(slot, "face", {.size = {66, 66}, .color = theme::CREAM, .radius = 33});
    kit::Picture(slot, "ad", {.at = {0, 2}, .size = {44, 44}, .art = theme::AD});
    kit::Label(slot, "txt_factor",
               {.at = {0, -58},
                .size = {80, 34},
                .text = last ? "x2" : "x1.5",
                .fontSize = last ? 28.f : 20.f,
                .color = last ? theme::CORAL : theme::MINT});
    Node& mark =
        kit::Picture(slot, "checkMark", {.size = {80, 80}, .art = "shop/boosts#stamp", .shown = false}).GetNode();
    mark.Add<Animator>("ui#bubbleIn");
    return mark;
}

GoldBuffPopup& BuildPopup() {
    const auto dialog =
        kit::Dialog(PopupMgr::Instance().GetNode(), "goldBuffPopup", {.size = {620, 720}, .title = "GoldBuff"});
    auto& popup = dialog.node.Add<GoldBuffPopup>();
    Node& box = dialog.box;
    Image& rays = kit::Picture(box, "rays", {.at = {-186, 144}, .size = {220, 220}, .art = "shop/effects#rays"});
    rays.color = theme::GOLD;
    rays.GetNode().Add<Animator>("shop#turn");
    kit::Picture(box, "art", {.at = {-186, 144}, .size = {150, 150}, .art = "ui/icons#gold"})
        .GetNode()
        .Add<Animator>("shop#rock");
    kit::Label(box, "txt_info",
               {.at = {108, 140},
                .size = {350, 230},
                .term = "GoldBuffInfo",
                .fontSize = 25,
                .align = Align::Left,
                .wrap = true});
    // Every slot has to be filled, since UpdateCheckMark goes through the whole array without
    // testing for null.
    for (int i = 0; i < DataMain::MAX_GOLD_BUFF_ADS; ++i) popup._checkMarkObjects[i] = &BuildStamp(box, i);

    popup._slider = &kit::Gauge(box, "slider", {.at = {0, -166}, .size = {530, 46}});
    popup._timeText = &kit::Label(box, "txt_time", {.at = {0, -166}, .size = {200, 42}, .outline = 4});
    popup._adBtn =
        &kit::DialogButton(dialog, "btn_watchAd", 0, {.term = "WatchAd", .icon = theme::AD, .tone = Tone::Premium});
    popup._adBtn->onClick.Add(popup, GoldBuffPopup::OnClickWatchAdBtn);
    // The caption is kept as well as the button because UpdateTime swaps the term for the hours
    // left while the income is doubled.
    popup._adButtonText = &kit::LabelOf(*popup._adBtn);
    return popup;
}

}  // namespace

GoldBuff& BuildGoldBuff(Node& parent) {
    Node& node = kit::Group(parent, "goldBuff");
    auto& buff = node.Add<GoldBuff>();
    const StageButton parts = BuildStageButton(node, "btn_goldBuff", 0, "ui/icons#gold");
    parts.button.onClick.Add(buff, [&buff] { buff.OnBtnClick(); });
    buff._btnText = &parts.caption;
    buff._timeText = &parts.time;
    buff.goldBuffPopup = &BuildPopup();
    return buff;
}

// Fills _topBarText, which BuildGoldBuff leaves null. The label starts hidden; UpdateTimeText
// shows it while buff time is left, and SetTextColor writes the factor into it.
void BuildGoldBuffTag(GoldBuff& buff, Node& topBar) {
    buff._topBarText = &kit::Label(topBar, "txt_goldBuff",
                                   {.at = {-304, -4}, .size = {64, 30}, .fontSize = 22, .outline = 4, .shown = false});
}
