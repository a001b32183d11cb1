/*
 * Builds the viewer's nodes and stores the widgets in the component's pointers. The group starts
 * hidden and is filled from back to front: backdrop, characters, title bar, dialog area. The
 * component is added while its pointers are still null, and its `OnCreate` uses the three buttons,
 * so they have to be set before that runs.
 */
#include "collections/cartoons/popup_cartoon.h"
#include "ui/kit/kit.h"

namespace {

// Boxes are placed by their middle. With x at -120 and 120 and a width of 480, the two characters
// overlap between those values, which does no harm as a page shows only one of them.
Image& BuildCharacter(Node& viewer, std::string name, float x, const char* animation) {
    Image& image = kit::Picture(viewer, std::move(name), {.at = {x, -70}, .size = {480, 600}});
    image.GetNode().Add<Animator>(animation);
    return image;
}

void BuildTitle(PopupCartoon& cartoon, Node& viewer) {
    Node& bar = kit::Group(viewer, "image_title", kit::Band(640, 540));
    // The plate is 32 taller than the bar and sits 16 higher, so the bottom edges meet and the
    // plate rises 32 above the bar.
    kit::Panel(bar, "plate", {.at = {0, 16}, .size = bar.size + Vec2{0, 32}, .color = theme::PLUM, .radius = 30});
    cartoon.txt_cartoonName =
        &kit::Label(bar, "txt_cartoonName",
                    {.at = {-68, 0}, .size = {520, 84}, .fontSize = 38, .align = Align::Left, .wrap = true});
    // The title ends at x 192 and this button begins at 205, so a wider title would run into it.
    cartoon.btn_skip = &kit::Button(
        bar, "btn_skip", {.at = {273, -1}, .size = {136, 68}, .term = "Close", .tone = Tone::Danger, .fontSize = 28});
}

void BuildDialogArea(PopupCartoon& cartoon, Node& viewer) {
    // Reaches down to -618 where the dialog area ends at -608, so a strip of 10 shows beneath it.
    // It is built first to lie behind.
    kit::Panel(viewer, "shadow", {.at = {0, -578}, .size = {680, 80}, .color = theme::INK, .radius = 32});
    Node& area = kit::Panel(viewer, "image_dialogArea",
                            {.at = {0, -463}, .size = {680, 290}, .color = theme::PLUM, .radius = 32})
                     .GetNode();
    Node& tag = kit::Panel(area, "nameTag", {.at = {-158, 146}, .size = {300, 60}, .color = theme::GOLD}).GetNode();
    cartoon.txt_characterName =
        &kit::Label(tag, "txt_characterName", {.size = {276, 54}, .fontSize = 32, .color = theme::INK, .wrap = true});
    // The text ends at -53 and the buttons begin at -56, so there is no room for a taller text
    // box.
    cartoon.txt_dialog = &kit::Label(
        area, "txt_dialog",
        {.at = {0, 24}, .size = {612, 154}, .fontSize = 32, .align = Align::Left, .top = true, .wrap = true});
    cartoon.btn_back = &kit::Button(
        area, "btn_back", {.at = {-257, -92}, .size = {112, 72}, .icon = "ui/icons#left", .tone = Tone::Dark});
    cartoon.btn_next = &kit::Button(area, "btn_next", {.at = {257, -92}, .size = {112, 72}, .icon = "ui/icons#right"});
}

}  // namespace

PopupCartoon& BuildPopupCartoon(Node& overlays) {
    Node& viewer = kit::Group(overlays, "popupCartoon", {.size = CANVAS, .shown = false});
    viewer.hittable = true;
    auto& cartoon = viewer.Add<PopupCartoon>();
    cartoon.image_bg = &kit::Picture(viewer, "image_bg", {.size = CANVAS, .fit = Image::Fit::Cover});
    cartoon.image_characterLeft = &BuildCharacter(viewer, "image_characterLeft", -120, "ui#enterLeft");
    cartoon.image_characterRight = &BuildCharacter(viewer, "image_characterRight", 120, "ui#enterRight");
    BuildTitle(cartoon, viewer);
    BuildDialogArea(cartoon, viewer);
    return cartoon;
}
