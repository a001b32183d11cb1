/*
 * Builds the banner, hidden at first, with its picture, text and dismiss button, and hands the
 * banner and the text to the component that controls them.
 */
#include "ui/kit/kit.h"
#include "ui/save_notice.h"

void BuildSaveNotice(Node& parent) {
    // The component sits on the parent and not on the banner, so that it goes on watching while
    // the banner is hidden.
    auto& notice = parent.Add<SaveNotice>();
    Node& banner = kit::Panel(parent, "saveNotice",
                              {.at = {0, 420}, .size = {688, 150}, .color = theme::INK, .blocks = true, .shown = false})
                       .GetNode();
    banner.Add<Animator>("ui#popIn");
    kit::Picture(banner, "icon", {.at = {-290, 0}, .size = {64, 64}, .art = "icon/26a0"});
    notice.banner = &banner;
    notice.txt_notice = &kit::Label(
        banner, "txt_notice", {.at = {0, 0}, .size = {490, 134}, .fontSize = 24, .align = Align::Left, .wrap = true});
    kit::Button(banner, "btn_dismiss",
                {.at = {294, 0}, .size = {68, 68}, .icon = "ui/icons#close", .tone = Tone::Danger})
        .onClick.Add(notice, [&banner] { banner.Hide(); });
}
