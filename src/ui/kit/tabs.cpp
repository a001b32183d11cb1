/*
 * Builds a strip of tab buttons and, in a separate scroll view, one hidden page for each. Widths
 * are settled first from the measured captions, then a single left-to-right pass makes button and
 * page together and records the pair, with the button's label, in the TabBtns component.
 */
#include <algorithm>

#include "platform/text/text_layout.h"
#include "ui/kit/kit.h"
#include "ui/tab_btns.h"

namespace kit {

namespace {

/// Equal tabs while every caption fits one; otherwise each gets its caption's room and an even share of the rest, so
/// that a long word does not shrink beside short ones.
std::vector<float> TabWidths(float room, const std::vector<TabSpec>& specs, float fontSize) {
    const float equal = room / specs.size();
    std::vector<float> needs;
    for (const TabSpec& spec : specs) {
        const TextStyle style{.size = fontSize};
        needs.push_back(LayOutText(Tr(spec.term), style, Rect::Around({}, {room, 2 * fontSize})).extent.x +
                        2 * CAPTION_MARGIN + 4);
    }
    // `specs` must hold at least one tab, as an empty range has no maximum.
    if (std::ranges::max(needs) <= equal) return std::vector<float>(specs.size(), equal);
    float total = 0;
    for (float need : needs) total += need;
    // Either way the widths add up to `room`. In 600 units, needs of 300, 100 and 100 each gain a
    // third of the spare 100; needs of 350, 200 and 200 shrink by 600/750 to 280, 160 and 160.
    for (float& need : needs) need = total <= room ? need + (room - total) / specs.size() : need * room / total;
    return needs;
}

}  // namespace

TabBtns& Tabs(Node& parent, const Box& strip, const Box& view, const std::vector<TabSpec>& specs) {
    constexpr float GAP = 8;
    constexpr float FONT_SIZE = 25;
    Node& bar = Group(parent, "tabBtns", strip);
    Node& scroll = Group(parent, "scroll", view);
    auto& tabs = bar.Add<TabBtns>();
    tabs._scrollRect = &scroll.Add<ScrollView>();
    tabs._imageColor = {theme::WHITE, theme::GOLD};
    tabs._textColor = {theme::VIOLET, theme::INK};

    const std::vector<float> widths = TabWidths(strip.size.x - GAP * (specs.size() - 1), specs, FONT_SIZE);
    float x = -strip.size.x / 2;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const TabSpec& spec = specs[i];
        auto& button = Button(bar, "btn_" + spec.name,
                              {.at = {x + widths[i] / 2, 0},
                               .size = {widths[i], strip.size.y},
                               .term = spec.term,
                               .tone = Tone::Plain,
                               .fontSize = FONT_SIZE});
        Node& content = Group(scroll, spec.name, {.size = view.size, .shown = false});
        // Pinned by its top edge, so a page that gets taller grows downwards.
        content.anchor = content.pivot = {0.5f, 1};
        tabs._tabBtns.push_back({&content, &button, &LabelOf(button)});
        x += widths[i] + GAP;
    }
    return tabs;
}

}  // namespace kit
