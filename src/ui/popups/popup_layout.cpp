/*
 * Builds the shared panels once and wires their buttons. The builders make a dialog from the kit,
 * add a popup component to its node, give that component the text and picture that later calls
 * fill, and tie the yes button to it. Popup keeps plain pointers to the results, through which its
 * Show methods work.
 */
#include "mainscreen/offline/remain_time_popup.h"
#include "services/promo/new_game_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"

namespace {

constexpr Vec2 WITH_ICON{580, 540};
constexpr Vec2 TEXT_ONLY{580, 440};

// The component goes on the dialog's own node, because AddOnTouchEvent looks for a BasePopup on
// the node at the top of the stack.
template <class T>
T& AddPanel(const kit::DialogParts& dialog) {
    T& popup = dialog.node.Add<T>();
    popup.image = dialog.icon;
    popup.txt = &kit::DialogText(dialog);
    return popup;
}

/// A panel with one button, which confirms it.
template <class T>
T& BuildNotice(Node& overlays, const std::string& name, const kit::DialogSpec& spec, std::string_view term = "Check") {
    const auto dialog = kit::Dialog(overlays, name, spec);
    T& popup = AddPanel<T>(dialog);
    // Place 0 is for a lone button; a pair takes -1 and 1.
    kit::DialogButton(dialog, "btn_" + name + "Yes", 0, {.term = term}).onClick.Add(popup, [&popup] {
        popup.Confirm();
    });
    return popup;
}

// `yes` decides when the panel closes. Confirm closes it before the handler runs, while
// CallOnTouchYes leaves that to the handler.
BasePopup& BuildQuestion(Node& overlays, const std::string& name, const kit::DialogSpec& spec,
                         void (BasePopup::*yes)()) {
    const auto dialog = kit::Dialog(overlays, name, spec);
    auto& popup = AddPanel<BasePopup>(dialog);
    // Capturing the reference binds the lambda to the component itself, which outlives this call,
    // whereas the parameter `yes` has to be copied.
    kit::DialogButton(dialog, "btn_" + name + "Yes", -1, {.term = "Yes"}).onClick.Add(popup, [&popup, yes] {
        (popup.*yes)();
    });
    kit::Closes(kit::DialogButton(dialog, "btn_" + name + "No", 1, {.term = "No", .tone = Tone::Danger}));
    return popup;
}

// There is no button to wire, so the player cannot end the wait here. The icon is fixed by the
// spec, so `image` is not assigned.
BasePopup& BuildWaitPanel(Node& overlays, std::string name) {
    const auto dialog = kit::Dialog(overlays, std::move(name), {.size = {520, 320}, .icon = "icon/23f3"});
    dialog.icon->GetNode().Add<Animator>("ui#wobble");
    auto& popup = dialog.node.Add<BasePopup>();
    popup.txt = &kit::Label(dialog.box, "txt", {.at = {0, -36}, .size = {460, 180}, .fontSize = 30, .wrap = true});
    return popup;
}

/// A purchase that shows what is bought, large, under its name. Returns its name's text.
BasePopup& BuildShowcase(Node& overlays, const std::string& name, Vec2 pictureSize, Text*& title) {
    const auto dialog = kit::Dialog(overlays, name, {.size = {600, 800}});
    auto& popup = dialog.node.Add<BasePopup>();
    // Written straight into the pointer that the caller passed, a field of Popup, so that the name
    // can be changed at each showing.
    title =
        &kit::Label(dialog.box, "txt_name", {.at = {0, 340}, .size = {540, 64}, .fontSize = 40, .color = theme::GOLD});
    // Added before the picture, at the same centre, to lie behind it. Both picture sizes in use,
    // 300 by 340 and 480 by 280, fit inside its 520 by 360.
    kit::Panel(dialog.box, "stage", {.at = {0, 120}, .size = {520, 360}, .color = theme::SKY, .radius = 28});
    popup.image = &kit::Picture(dialog.box, "image", {.at = {0, 120}, .size = pictureSize});
    popup.txt = &kit::Label(dialog.box, "txt", {.at = {0, -150}, .size = {520, 150}, .fontSize = 28, .wrap = true});
    kit::DialogButton(dialog, "btn_" + name + "Yes", -1, {.term = "Purchase"}).onClick.Add(popup, [&popup] {
        popup.Confirm();
    });
    kit::Closes(kit::DialogButton(dialog, "btn_" + name + "No", 1, {.term = "Cancel", .tone = Tone::Danger}));
    return popup;
}

void BuildTitledNotice(Popup& popup, Node& overlays) {
    popup.defaultPopup_2 = &BuildNotice<DefaultPopup>(overlays, "defaultPopup_2", {WITH_ICON, theme::CASH}, "NextCar");
    Node& text = popup.defaultPopup_2->txt->GetNode();
    // Taking 70 off the height and moving the centre down by 35 keeps the bottom edge in place and
    // lowers the top edge by 70, which makes room for the title.
    text.size.y -= 70;
    text.position.y -= 35;
    popup.txt_defaultPopup_title_2 = &kit::Label(
        *text.Parent(), "txt_success", {.at = {0, 138}, .size = {520, 64}, .fontSize = 44, .color = theme::GOLD});
}

}  // namespace

// The pointers of Popup start as null and its Show methods do not test them, so each one must be
// assigned here before a panel is shown.
Popup& BuildPopups(Node& overlays) {
    auto& popup = overlays.Add<Popup>();
    const kit::DialogSpec withIcon{WITH_ICON, theme::CASH};
    popup.defaultPopup = &BuildNotice<DefaultPopup>(overlays, "defaultPopup", withIcon);
    BuildTitledNotice(popup, overlays);
    popup.textPopup = &BuildNotice<TextPopup>(overlays, "textPopup", {TEXT_ONLY});
    // BuildNotice fills only what the popups have in common, so the fields that belong to
    // TextPopup are set afterwards.
    popup.textPopup->box = popup.textPopup->GetNode().Find("box");
    popup.textPopup->leastHeight = TEXT_ONLY.y;
    popup.farmPopup = &BuildNotice<BasePopup>(overlays, "farmPopup", withIcon);
    popup.dollPopup = &BuildNotice<BasePopup>(overlays, "dollPopup", withIcon);
    popup.usePopup = &BuildQuestion(overlays, "usePopup", {TEXT_ONLY}, &BasePopup::CallOnTouchYes);
    popup.purchasePopup = &BuildQuestion(overlays, "purchasePopup", withIcon, &BasePopup::Confirm);
    popup.costumePopup = &BuildShowcase(overlays, "costumePopup", {300, 340}, popup.txt_costumeName);
    popup.carshowroomPopup = &BuildShowcase(overlays, "carshowroomPopup", {480, 280}, popup.txt_carName);
    popup.systemPopup = &BuildWaitPanel(overlays, "systemPopup");
    popup.obj_LoginPopup = &BuildWaitPanel(overlays, "obj_LoginPopup");
    popup.remainTimePopup = &BuildRemainTimePopup(overlays);
    popup._newGamePopup = &BuildNewGamePopup(overlays);
    return popup;
}
