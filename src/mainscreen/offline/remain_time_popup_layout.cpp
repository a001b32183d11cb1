/*
 * Builds the popup with two ways out: one button closes it at once, the other shows an ad whose
 * reward closes it. Both end in OnHide, which pays.
 */
#include "mainscreen/offline/remain_time_popup.h"
#include "ui/kit/kit.h"

RemainTimePopup& BuildRemainTimePopup(Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "remainTimePopup", {.icon = "ui/icons#gold"});
    auto& popup = dialog.node.Add<RemainTimePopup>();
    popup.txt_remainTimePopup = &kit::DialogText(dialog, "txt_remainTimePopup");
    kit::Closes(kit::DialogButton(dialog, "btn_check", -1, {.term = "Check"}));
    kit::DialogButton(dialog, "btn_3x", 1, {.term = "RewardX3", .icon = theme::AD, .tone = Tone::Premium})
        .onClick.Add(popup, RemainTimePopup::ShowAds);
    return popup;
}
