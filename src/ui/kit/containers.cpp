/*
 * Assembles larger interface pieces from the basic ones: scrolling lists, rows, pages with title
 * bars and dialogs. A dialog is made by Dialog, can then be given DialogText and DialogButton, and
 * is resized with SetDialogHeight or FitDialogToText. Parts near its edges are anchored to the top
 * or bottom, so a change of height moves them along without rebuilding.
 */
#include <algorithm>

#include "platform/text/text_layout.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/scroll_view.h"
#include "ui/kit/kit.h"
#include "ui/title_bar.h"

namespace kit {
namespace {

constexpr float ROW_DEPTH = 4;
constexpr float MEDALLION_REACH = 90;
constexpr float DIALOG_BUTTON_ROOM = 150;
/// A dialog that grows with its text stops short of the top and bottom bars.
constexpr float TALLEST_DIALOG = 1000;

void SetBoxHeight(Node& box, float height) {
    // The box needs a child named plate, its visible background; both heights change together, or
    // the anchored parts would leave the plate.
    box.size.y = box.Find("plate")->size.y = height;
}

}  // namespace

Node& List(Node& parent, std::string name, const Box& box) {
    Node& view = Group(parent, std::move(name), box);
    Node& content = Group(view, "content", {.size = box.size});
    // Hung from the top edge, the content grows downward as it gets taller.
    content.anchor = content.pivot = {0.5f, 1};
    view.Add<ScrollView>().SetContent(&content);
    return content;
}

void PlaceRows(Node& list) {
    PlaceInList(list, 8, 12);
}

RowParts Row(Node& list, std::string name, float height) {
    Node& node = Group(list, std::move(name), {.size = {theme::ROW_WIDTH, height}});
    const Vec2 size{theme::ROW_WIDTH, height - ROW_DEPTH};
    Panel(node, "shadow", {.at = {0, 24 - height / 2}, .size = {size.x, 48}, .color = theme::SAND, .radius = 20});
    // Lifted by 2 and 4 shorter than the row, it lets the shadow show as a strip: at height 100 it
    // spans -46 to 50, and the shadow reaches down to -50.
    return {node, Panel(node, "background", {.at = {0, ROW_DEPTH / 2}, .size = size, .radius = 20})};
}

Image& Portrait(Node& parent, std::string name, const PictureSpec& spec) {
    Node& tile = Panel(parent, "tile",
                       {.at = spec.at, .size = spec.size, .color = theme::SKY, .radius = 16, .shown = spec.shown})
                     .GetNode();
    return Picture(tile, std::move(name), {.size = spec.size, .art = spec.art, .fit = spec.fit});
}

::TitleBar& TitleBar(Node& parent, std::string name, float top) {
    const Box box = Band(top, top - theme::TITLE_BAR_HEIGHT);
    Node& node = Panel(parent, std::move(name), {box.at, box.size, theme::PLUM, 28, true, false}).GetNode();
    // Under a top bar, the two join into one block instead of leaving notches between their round corners.
    if (top > 0) {
        Group(node, "seam", {{0, box.size.y / 2}, {CANVAS.x, 8}}).Add<Wash>(theme::PLUM);
        for (const float x : {-348.f, 348.f})
            Group(node, "seam", {{x, box.size.y / 2 - 4}, {24, 56}}).Add<Wash>(theme::PLUM);
    }
    auto& bar = node.Add<::TitleBar>();
    bar._iconImage = &Picture(node, "icon", {.at = {-310, 0}, .size = {50, 50}});
    bar._titleText = &Label(node, "txt_title", {.size = {540, 60}, .fontSize = 34, .align = Align::Left});
    CloseButton(node, {312, 0});
    return bar;
}

Node& Page(Node& parent, std::string name, float top) {
    // Starts beneath the title bar, so TitleBar and Page must be given the same top to meet.
    Box box = Band(top - theme::TITLE_BAR_HEIGHT, theme::BOTTOM_BAR_TOP);
    box.shown = false;
    Node& page = Group(parent, std::move(name), box);
    page.hittable = true;
    // The paper runs on behind the rounded corners of the bars above and below.
    Group(page, "paper", {.size = box.size + Vec2{0, theme::TITLE_BAR_HEIGHT}}).Add<Wash>(theme::CREAM);
    return page;
}

DialogParts Dialog(Node& parent, std::string name, const DialogSpec& spec) {
    Node& node = Group(parent, std::move(name), {.size = CANVAS, .shown = false});
    node.hittable = true;
    node.Add<Wash>(theme::INK.WithAlpha(0.62f));
    DialogParts dialog{node, Group(node, "box", {.size = spec.size})};
    dialog.box.Add<Animator>("ui#popIn");

    // Anchored to the bottom edge, it spans from 12 below the plate to 68 above its bottom, so a
    // rim of 12 shows.
    Panel(dialog.box, "shadow", {.at = {0, 28}, .size = {spec.size.x, 80}, .color = theme::INK, .radius = 36})
        .GetNode()
        .anchor = {0.5f, 0};
    Panel(dialog.box, "plate", {.size = spec.size, .color = theme::PLUM, .radius = 36});
    Node& top = Group(dialog.box, "top");
    top.anchor = {0.5f, 1};
    if (spec.icon) {
        Picture(top, "medallion", {.at = {0, -4}, .size = {184, 184}, .art = "ui/icons#medallion"});
        dialog.icon = &Picture(top, "image", {.at = {0, -4}, .size = {108, 108}, .art = spec.icon});
    }
    if (!spec.title.empty()) {
        // The 210 keeps the title clear of the close button: in a dialog 600 wide the label ends
        // at 195 and the button begins at 208.
        dialog.title = &Label(top, "txt_title",
                              {.at = {0, -56}, .size = {spec.size.x - 210, 64}, .term = spec.title, .fontSize = 38});
        CloseButton(top, {spec.size.x / 2 - 58, -56});
    }
    return dialog;
}

void SetDialogHeight(const DialogParts& dialog, float height) {
    SetBoxHeight(dialog.box, height);
}

void FitDialogToText(Node& box, Text& text, float least) {
    Node& node = text.GetNode();
    // Height taken by everything but the text, read before the box changes. For a box of 500 with
    // text of 300 it is 200, so text needing 450 gives a box of 650, and text needing 1200 stops
    // at 1000 with 800 left for it.
    const float chrome = box.size.y - node.size.y;
    const Vec2 room{node.size.x, TALLEST_DIALOG};
    const float needs = LayOutText(text.Get(), text.Style(), Rect::Around({}, room)).extent.y;
    // The least height must not exceed TALLEST_DIALOG, since std::clamp requires ordered bounds.
    SetBoxHeight(box, std::clamp(needs + chrome, least, TALLEST_DIALOG));
    node.size.y = box.size.y - chrome;
}

Text& DialogText(const DialogParts& dialog, std::string name) {
    // Room for the part of the medallion or title inside the box. With it, a box 500 high leaves
    // the text from 150 down to -100.
    const float above = dialog.icon || dialog.title ? MEDALLION_REACH + 10 : 36;
    return Label(dialog.box, std::move(name),
                 {.at = {0, (DIALOG_BUTTON_ROOM - above) / 2},
                  .size = dialog.box.size - Vec2{60, above + DIALOG_BUTTON_ROOM},
                  .fontSize = 30,
                  .wrap = true});
}

::Button& DialogButton(const DialogParts& dialog, std::string name, int side, ButtonSpec spec) {
    const Vec2 box = dialog.box.size;
    // In a box 600 wide, sides -1 and 1 give buttons 252 wide centred at -140 and 140, with 28
    // between them; side 0 centres one of 280.
    spec.size = {side == 0 ? 280 : box.x / 2 - 48, 98};
    spec.at = {side * (box.x / 4 - 10), 86};
    ::Button& button = Button(dialog.box, std::move(name), spec);
    // On the bottom edge, which a dialog that grows moves.
    button.GetNode().anchor = {0.5f, 0};
    return button;
}

}  // namespace kit
