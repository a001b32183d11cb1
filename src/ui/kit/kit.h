#pragma once

// What layouts are built from. `at` is the middle of the new node, measured from the middle of its parent.

#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/lang/languages.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/kit/theme.h"

class TabBtns;
class TitleBar;

namespace kit {

/// The room a button leaves on each side of its caption.
inline constexpr float CAPTION_MARGIN = 10;

// basics.cpp

struct Box {
    Vec2 at;
    Vec2 size;
    bool shown = true;
};
Node& Group(Node& parent, std::string name, const Box& box = {});
/// The full width of the canvas between two heights.
Box Band(float top, float bottom);

struct PictureSpec {
    Vec2 at;
    Vec2 size{96, 96};
    Sprite art;
    Image::Fit fit = Image::Fit::Contain;
    bool shown = true;
};
Image& Picture(Node& parent, std::string name, const PictureSpec& spec);

struct PanelSpec {
    Vec2 at;
    Vec2 size;
    Color color;
    float radius = 24;
    /// Keeps presses from what lies beneath.
    bool blocks = false;
    bool shown = true;
};
/// A rounded box.
Image& Panel(Node& parent, std::string name, const PanelSpec& spec);

struct LabelSpec {
    Vec2 at;
    Vec2 size;
    /// Either a term to translate, or the text itself.
    std::string_view term;
    std::string text;
    float fontSize = 28;
    Color color;
    Align align = Align::Centre;
    bool top = false;
    bool wrap = false;
    /// Evens out the wrapped lines, for a few words shown large.
    bool balance = false;
    /// Its width, in ink.
    float outline = 0;
    /// Enlarges what the text's own size tags ask for.
    float tagZoom = 1;
    bool shown = true;
};
Text& Label(Node& parent, std::string name, const LabelSpec& spec);

struct CharacterSpec {
    /// Where it stands.
    Vec2 at;
    float scale = 1;
    /// The animation machine, which also says what the rig wears.
    std::string machine;
    bool shown = true;
};
Animator& Character(Node& parent, std::string name, const CharacterSpec& spec);

/// A pulsing mark that something can be done; hidden at first.
Node& Badge(Node& parent, std::string name, Vec2 at);
/// An empty bar in a dark track. Set the `fill` of what it returns.
Image& Gauge(Node& parent, std::string name, const Box& box, Color color = theme::GOLD);

// controls.cpp

struct ButtonSpec {
    Vec2 at;
    Vec2 size{240, 96};
    std::string_view term;
    std::string text;
    /// Beside the label, above it, or alone when there is none.
    Sprite icon;
    bool iconAbove = false;
    /// The lines of caption kept beneath an icon above it.
    int linesBelow = 1;
    Tone tone = Tone::Primary;
    float fontSize = 30;
    bool shown = true;
};
/// Anything added to the button's `face` sinks with it.
::Button& Button(Node& parent, std::string name, const ButtonSpec& spec);
/// An icon above a label, with no body.
::Button& FlatButton(Node& parent, std::string name, const ButtonSpec& spec);
Text& LabelOf(const ::Button& button);
Image& IconOf(const ::Button& button);
void SetTone(::Button& button, Tone tone);
/// Makes the button pop the top of the popup stack.
::Button& Closes(::Button& button);
::Button& CloseButton(Node& parent, Vec2 at);

::Slider& Slider(Node& parent, std::string name, const Box& box);

struct CoverParts {
    Node& node;
    Text& text;
};
/// Darkens and blocks the whole of its parent, for a lock or a countdown; hidden at first.
CoverParts Cover(Node& parent, std::string name, Sprite icon = {}, float fontSize = 28);

// containers.cpp

/// A scroll view. Returns its content: add rows to that, then call `PlaceRows`.
Node& List(Node& parent, std::string name, const Box& box);
void PlaceRows(Node& list);

struct RowParts {
    Node& node;
    /// White, for rules to tint.
    Image& background;
};
RowParts Row(Node& list, std::string name, float height);
/// A picture on a rounded tile.
Image& Portrait(Node& parent, std::string name, const PictureSpec& spec);

/// A hidden bar whose top is at the given height, with an icon, a title and a close button.
::TitleBar& TitleBar(Node& parent, std::string name, float top);
/// A hidden, cream page from below a title bar at the given height down to the bottom bar.
Node& Page(Node& parent, std::string name, float top);

struct DialogSpec {
    Vec2 size{580, 540};
    /// Adds a medallion on the top edge, which reaches 90 units into the box.
    Sprite icon;
    /// Adds a title in the top 100 units, with a close button.
    std::string_view title;
};
struct DialogParts {
    /// Dims and blocks the screen; hidden at first. This is what goes on the popup stack.
    Node& node;
    /// Pops in; the content goes here.
    Node& box;
    Image* icon = nullptr;
    Text* title = nullptr;
};
DialogParts Dialog(Node& parent, std::string name, const DialogSpec& spec);
/// For content whose height is known only once it is built. The title and the medallion follow the top edge.
void SetDialogHeight(const DialogParts& dialog, float height);
/// A dialog's wrapping text, in the room between its medallion and its buttons.
Text& DialogText(const DialogParts& dialog, std::string name = "txt");
/// Makes the dialog whose `box` holds this `DialogText` as tall as the text needs at its full size, but no less than
/// `least`; a text too long for the screen shrinks.
void FitDialogToText(Node& box, Text& text, float least);
/// A button along a dialog's bottom edge: `side` is -1 or 1 for one of two, and 0 for the only one.
::Button& DialogButton(const DialogParts& dialog, std::string name, int side, ButtonSpec spec);

// tabs.cpp

struct TabSpec {
    /// Of its page; its button is `btn_` and this.
    std::string name;
    std::string_view term;
};
/// A strip of buttons, and a scroll view with an empty page for each. Add rows to a page, then call `PlaceRows`.
TabBtns& Tabs(Node& parent, const Box& strip, const Box& view, const std::vector<TabSpec>& specs);

}  // namespace kit
