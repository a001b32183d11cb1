/*
 * Builds the pressable parts of the kit: raised and flat buttons, sliders and covers. Button lays
 * a base, a face and a gloss, writes the caption and then colours them with SetTone. The helpers
 * find these parts by child name, so a renamed child must be renamed in LabelOf, IconOf and
 * SetTone as well.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

namespace kit {
namespace {

/// How much of a button's base shows below its face.
constexpr float DEPTH = 7;
constexpr float RADIUS = 20;
constexpr float MARGIN = CAPTION_MARGIN;

struct ToneColors {
    Color face;
    Color base;
    Color label;
};

// Indexed by the value of Tone, so the rows must stay in the order of that enum.
constexpr ToneColors TONES[] = {
    {theme::MINT, Color::Hex(0x23975F), theme::INK},    {theme::GOLD, Color::Hex(0xDB9214), theme::INK},
    {theme::CORAL, Color::Hex(0xCC4436), theme::WHITE}, {theme::BLUE, Color::Hex(0x2C7BD1), theme::INK},
    {theme::VIOLET, theme::INK, theme::WHITE},          {theme::WHITE, theme::SAND, theme::INK},
};

void AddCaption(Node& face, const ButtonSpec& spec) {
    const Vec2 room = face.size - Vec2{2 * MARGIN, MARGIN};
    // A caption that must wrap breaks into even lines, not a name and its last letter.
    LabelSpec label{
        .size = room, .term = spec.term, .text = spec.text, .fontSize = spec.fontSize, .wrap = true, .balance = true};
    if (spec.icon) {
        PictureSpec icon{.art = spec.icon};
        if (spec.term.empty() && spec.text.empty()) {
            icon.size = Vec2{1, 1} * std::min(face.size.x, face.size.y) * 0.62f;
        } else if (spec.iconAbove) {
            // The text takes the bottom and the icon the rest. With 100 of room and one line of
            // size 20, the label is 28 high, from -50 to -22, and the icon is 66, from -21 to 45.
            label.size.y = spec.fontSize * 1.4f * static_cast<float>(spec.linesBelow);
            label.at.y = (label.size.y - room.y) / 2;
            icon.size = Vec2{1, 1} * (room.y - label.size.y - 6);
            icon.at.y = (label.size.y - 4) / 2;
        } else {
            // At most 56, set at the left end with the label beside it. In a room 200 by 100 the
            // icon spans -94 to -38 and the label -32 to 100.
            icon.size = Vec2{1, 1} * std::min(room.y * 0.72f, 56.f);
            icon.at.x = (icon.size.x - room.x) / 2 + 6;
            label.size.x -= icon.size.x + 12;
            label.at.x = (icon.size.x + 12) / 2;
        }
        Picture(face, "icon", icon);
    }
    // Added even when the caption is empty, because LabelOf expects to find it.
    Label(face, "Text", label);
}

}  // namespace

::Button& Button(Node& parent, std::string name, const ButtonSpec& spec) {
    Node& node = Group(parent, std::move(name), {spec.at, spec.size, spec.shown});
    // Face and base are both 7 shorter than the button and shifted apart by 7, which leaves the
    // base visible below: at height 64 each is 57, moved 3.5 up or down.
    const Vec2 size = spec.size - Vec2{0, DEPTH};
    Panel(node, "base", {.at = {0, -DEPTH / 2}, .size = size, .radius = RADIUS});
    Node& face = Panel(node, "face", {.at = {0, DEPTH / 2}, .size = size, .radius = RADIUS}).GetNode();
    const float gloss = std::min(size.y * 0.28f, 34.f);
    Panel(face, "gloss", {.at = {0, (size.y - gloss) / 2 - 6}, .size = {size.x - 2 * MARGIN, gloss}, .radius = 12});
    AddCaption(face, spec);

    auto& button = node.Add<::Button>();
    button.face = &face;
    // Needs button.face and the caption in place, since it reaches the label through them.
    SetTone(button, spec.tone);
    return button;
}

::Button& FlatButton(Node& parent, std::string name, const ButtonSpec& spec) {
    auto& button = Group(parent, std::move(name), {spec.at, spec.size, spec.shown}).Add<::Button>();
    button.face = &Group(button.GetNode(), "face", {.size = spec.size});
    ButtonSpec stacked = spec;
    stacked.iconAbove = true;
    AddCaption(*button.face, stacked);
    // A flat button has no base or gloss for SetTone to colour, so its label is coloured directly.
    LabelOf(button).SetColor(theme::CREAM);
    return button;
}

Text& LabelOf(const ::Button& button) {
    return *button.face->Find("Text")->Get<Text>();
}

Image& IconOf(const ::Button& button) {
    // Only for a button whose spec had an icon; otherwise no such child was made.
    return *button.face->Find("icon")->Get<Image>();
}

void SetTone(::Button& button, Tone tone) {
    const ToneColors& colors = TONES[static_cast<int>(tone)];
    button.GetNode().Find("base")->Get<Image>()->color = colors.base;
    button.face->Get<Image>()->color = colors.face;
    button.face->Find("gloss")->Get<Image>()->color = theme::WHITE.WithAlpha(tone == Tone::Dark ? 0.1f : 0.22f);
    LabelOf(button).SetColor(colors.label);
}

::Button& Closes(::Button& button) {
    button.onClick.Add(button, [] { PopupMgr::Instance().RemovePopup(); });
    return button;
}

::Button& CloseButton(Node& parent, Vec2 at) {
    return Closes(
        Button(parent, "btn_close", {.at = at, .size = {68, 64}, .icon = "ui/icons#close", .tone = Tone::Danger}));
}

::Slider& Slider(Node& parent, std::string name, const Box& box) {
    Node& node = Group(parent, std::move(name), box);
    Image& bar = Gauge(node, "track", {.size = {box.size.x - 40, 26}});
    Node& handle = Panel(node, "handle", {.size = {44, 44}, .color = theme::CREAM}).GetNode();
    Panel(handle, "dot", {.size = {18, 18}, .color = theme::GOLD});
    return node.Add<::Slider>(bar, handle);
}

CoverParts Cover(Node& parent, std::string name, Sprite icon, float fontSize) {
    // Takes the parent's size as it is now, so the parent must be sized first.
    const PanelSpec cover{
        .size = parent.size, .color = theme::INK.WithAlpha(0.88f), .radius = RADIUS, .blocks = true, .shown = false};
    Node& node = Panel(parent, std::move(name), cover).GetNode();
    // A button of its own keeps presses from reaching a button that it covers.
    node.Add<::Button>();
    LabelSpec label{.size = parent.size - Vec2{2 * MARGIN, MARGIN}, .fontSize = fontSize, .wrap = true};
    if (icon) {
        Picture(node, "icon", {.at = {62 - parent.size.x / 2, 0}, .size = {56, 56}, .art = icon});
        // Makes room for the icon: the label's left edge moves in by 105 and its right edge by 5.
        label.at.x = 50;
        label.size.x -= 110;
        label.align = Align::Left;
    }
    return {node, Label(node, "txt", label)};
}

}  // namespace kit
