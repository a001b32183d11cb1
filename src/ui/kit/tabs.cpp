#include "ui/kit/kit.h"
#include "ui/tab_btns.h"

namespace kit {

TabBtns& Tabs(Node& parent, const Box& strip, const Box& view, const std::vector<TabSpec>& specs) {
    constexpr float GAP = 8;
    Node& bar = Group(parent, "tabBtns", strip);
    Node& scroll = Group(parent, "scroll", view);
    auto& tabs = bar.Add<TabBtns>();
    tabs._scrollRect = &scroll.Add<ScrollView>();
    tabs._imageColor = {theme::WHITE, theme::GOLD};
    tabs._textColor = {theme::VIOLET, theme::INK};

    const float pitch = (strip.size.x + GAP) / specs.size();
    const Vec2 size{pitch - GAP, strip.size.y};
    float x = (size.x - strip.size.x) / 2;
    for (const TabSpec& spec : specs) {
        auto& button = Button(bar, "btn_" + spec.name,
                              {.at = {x, 0}, .size = size, .term = spec.term, .tone = Tone::Plain, .fontSize = 25});
        Node& content = Group(scroll, spec.name, {.size = view.size, .shown = false});
        content.anchor = content.pivot = {0.5f, 1};
        tabs._tabBtns.push_back({&content, &button, &LabelOf(button)});
        x += pitch;
    }
    return tabs;
}

}  // namespace kit
