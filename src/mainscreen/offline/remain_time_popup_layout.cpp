#include "mainscreen/offline/remain_time_popup.h"
#include "ui/kit/kit.h"

RemainTimePopup& BuildRemainTimePopup(Node& overlays) {
    const auto dialog = kit::Dialog(overlays, "remainTimePopup", {.icon = "ui/icons#gold"});
    auto& popup = dialog.node.Add<RemainTimePopup>();
    popup.txt_remainTimePopup = &kit::DialogText(dialog, "txt_remainTimePopup");
    kit::Closes(kit::DialogButton(dialog, "btn_check", 0, {.term = "Check"}));
    return popup;
}
