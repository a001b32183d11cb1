/*
 * Cuts a text into runs between tags and hands out each run with the tags open around it. Scan
 * does this for both public functions: ParseMarkup turns the runs into styled characters, and
 * StripMarkup joins them up. Colours and sizes are kept on separate stacks, of which the top entry
 * applies.
 */
#include "platform/text/markup.h"

#include <charconv>

#include "platform/base/strings.h"

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t onDark;
    /// The light shades of yellow, orange and cyan vanish on the cream and white rows.
    uint32_t onLight;
};

constexpr NamedColor NAMED_COLORS[] = {
    {"red", 0xFF5449, 0xFF5449},   {"orange", 0xFF9A1F, 0xE07000},  {"yellow", 0xFFD52E, 0xC98A00},
    {"green", 0x1CB061, 0x1CB061}, {"cyan", 0x22C3E6, 0x0A8FB5},    {"blue", 0x3487F0, 0x3487F0},
    {"white", 0xFFFFFF, 0xFFFFFF}, {"magenta", 0xDB52CF, 0xDB52CF}, {"black", 0x2B2140, 0x2B2140},
    {"grey", 0x9A92AD, 0x9A92AD},  {"purple", 0x9B59E8, 0x9B59E8},
};

std::optional<Color> ParseColor(std::string_view text, Surface surface) {
    for (const auto& [name, onDark, onLight] : NAMED_COLORS) {
        if (name == text) return Color::Hex(surface == Surface::Light ? onLight : onDark);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    // Parsing must reach the end, so #12345G is refused.
    if (std::from_chars(text.data() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // For #FF000080 the shift leaves FF0000 as the colour, and the low byte, 128, gives an alpha
    // of about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

struct OpenTags {
    Surface surface;
    std::vector<Color> colors;
    std::vector<float> sizes;

    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6), surface) : std::nullopt) {
            colors.push_back(*color);
            return true;
        }
        const auto size = tag.starts_with("size=") ? ParseInt(tag.substr(5)) : std::nullopt;
        // An empty optional compares as less than 0, so a missing number, zero and a negative one
        // are all no tag.
        if (size > 0) sizes.push_back(static_cast<float>(*size));
        return size > 0;
    }

    static bool Close(auto& stack) {
        // A closing tag with nothing to close still counts as a tag, so it does not show up in the
        // text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }
};

/// Calls `onRun(text, openTags)` for each stretch between tags.
void Scan(std::string_view text, Surface surface, auto onRun) {
    OpenTags tags{surface};
    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search skips the first character, so a '<' that began no tag joins the run and every
        // pass moves on. In "<3 <size=20>hi" the run is "<3 ", and the size tag is then read on
        // its own.
        const std::string_view run = text.substr(0, text.find('<', 1));
        onRun(run, tags);
        text.remove_prefix(run.size());
    }
}

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, Surface surface) {
    std::vector<StyledChar> chars;
    Scan(text, surface, [&](std::string_view run, const OpenTags& tags) {
        // Runs are cut only beside ASCII brackets, so a multi-byte character is never split.
        for (const char32_t code : DecodeUtf8(run)) {
            StyledChar& styled = chars.emplace_back(StyledChar{code});
            if (!tags.colors.empty()) styled.color = tags.colors.back();
            if (!tags.sizes.empty()) styled.size = tags.sizes.back();
        }
    });
    return chars;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    Scan(text, Surface::Dark, [&](std::string_view run, const OpenTags&) { plain += run; });
    return plain;
}
