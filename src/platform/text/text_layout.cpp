#include "platform/text/text_layout.h"

#include "platform/lang/languages.h"
#include "platform/text/font.h"

namespace {

constexpr float SHRINK_STEP = 0.95f;
/// The space above the first line and below the last holds no ink, so it may stick out of the box; in ems.
constexpr float SPARE_LEADING = 0.2f;

/// The currency signs that follow an amount count among the closing marks.
constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！ー～…‥」』）】》〉”’％々ぁぃぅぇぉっゃゅょァィゥェォッャュョ円元,.:;!?)]%";
constexpr std::u32string_view NEVER_LAST = U"「『（【《〈“‘([";

/// Scripts written without spaces. Korean has spaces, and is not among them.
bool IsUnspaced(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

/// `prior` stands before `before`. An amount written with unit characters, such as 951兆6064億円, stays on one line:
/// no break follows a digit, nor comes before one that follows a unit.
bool MayBreakBetween(char32_t prior, char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (IsDigit(before) || (IsDigit(after) && IsDigit(prior))) return false;
    return (IsUnspaced(before) || IsUnspaced(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

struct Line {
    size_t begin;
    size_t end;
    float width = 0;
    float size = 0;
};

/// The characters as the current language draws them.
std::vector<StyledChar> InLetterForms(std::vector<StyledChar> chars) {
    if (!Languages::Instance().Current().latinEllipsis) return chars;
    std::vector<StyledChar> drawn;
    drawn.reserve(chars.size());
    for (const StyledChar& c : chars) {
        if (c.code != U'…') {
            drawn.push_back(c);
            continue;
        }
        drawn.insert(drawn.end(), 3, StyledChar{'.', c.color, c.size});
    }
    return drawn;
}

/// Dark text without an outline stands on a light surface.
Surface SurfaceOf(const TextStyle& style) {
    const float luminance = 0.2126f * style.color.r + 0.7152f * style.color.g + 0.0722f * style.color.b;
    return style.outline == 0 && luminance < 0.5f ? Surface::Light : Surface::Dark;
}

/// Lays a text out at its full size; shrinking it is the same as laying it out in a larger box.
class Typesetter {
public:
    Typesetter(std::string_view markup, const TextStyle& style)
        : chars(InLetterForms(ParseMarkup(markup, SurfaceOf(style)))), style(style) {
        for (StyledChar& c : chars) {
            if (c.size == 0) c.size = style.size;
            metrics.push_back(c.code == '\n' ? Font::Metrics{} : Font::Instance().Measure(c.code));
            largest = std::max(largest, c.size);
        }
    }

    float LargestSize() const { return largest; }
    size_t LineCount() const { return lines.size(); }

    /// Returns the extent.
    Vec2 Break(float maxWidth) {
        lines.clear();
        Vec2 extent;
        for (size_t begin = 0; begin < chars.size();) {
            const size_t next = NextLineStart(begin, maxWidth);
            const Line& line = lines.emplace_back(Measure(begin, next));
            extent = {std::max(extent.x, line.width), extent.y + line.size * Font::LINE_HEIGHT};
            begin = next;
        }
        return extent;
    }

    std::vector<TextLayout::Glyph> Place(const Rect& box, float height, float shrink) const {
        std::vector<TextLayout::Glyph> glyphs;
        float top = style.top ? box.max.y : box.Centre().y + height / 2;
        for (const Line& line : lines) {
            const float slack = box.Size().x - line.width * shrink;
            Vec2 pen{box.min.x + slack * static_cast<int>(style.align) / 2, top - line.size * shrink * Font::BASELINE};
            for (size_t i = line.begin; i < line.end; ++i) {
                const StyledChar& c = chars[i];
                if (c.code != ' ') glyphs.push_back({c.code, pen, c.size * shrink, metrics[i].overhang, c.color});
                pen.x += Advance(i) * shrink;
            }
            top -= line.size * shrink * Font::LINE_HEIGHT;
        }
        return glyphs;
    }

private:
    float Advance(size_t i) const { return metrics[i].advance * chars[i].size; }

    size_t NextLineStart(size_t begin, float maxWidth) const {
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < chars.size(); ++i) {
            if (chars[i].code == '\n') return i + 1;
            const char32_t prior = i > begin + 1 ? chars[i - 2].code : U' ';
            if (i > begin && MayBreakBetween(prior, chars[i - 1].code, chars[i].code)) lastBreak = i;
            width += Advance(i);
            if (style.wrap && width > maxWidth && chars[i].code != ' ' && lastBreak > begin) return lastBreak;
        }
        return chars.size();
    }

    Line Measure(size_t begin, size_t end) const {
        while (end > begin && (chars[end - 1].code == ' ' || chars[end - 1].code == '\n')) --end;
        Line line{begin, end, 0, chars[begin].size};
        for (size_t i = begin; i < end; ++i) {
            line.width += Advance(i);
            line.size = std::max(line.size, chars[i].size);
        }
        return line;
    }

    std::vector<StyledChar> chars;
    std::vector<Font::Metrics> metrics;
    const TextStyle& style;
    std::vector<Line> lines;
    float largest = 0;
};

/// Breaks the text at the narrowest width that keeps it on as many lines as at `width`, and returns its extent.
Vec2 Balance(Typesetter& typesetter, float width) {
    typesetter.Break(width);
    const size_t count = typesetter.LineCount();
    if (count < 2) return typesetter.Break(width);
    float narrow = width / 2;
    float wide = width;
    for (int step = 0; step < 12; ++step) {
        const float middle = (narrow + wide) / 2;
        typesetter.Break(middle);
        (typesetter.LineCount() > count ? narrow : wide) = middle;
    }
    return typesetter.Break(wide);
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box) {
    Typesetter typesetter(markup, style);
    if (typesetter.LargestSize() == 0) return {};

    const float leastShrink = std::min(1.f, style.minSize / typesetter.LargestSize());
    for (float shrink = 1;; shrink = std::max(leastShrink, shrink * SHRINK_STEP)) {
        const Vec2 extent = typesetter.Break(box.Size().x / shrink) * shrink;
        const bool fits =
            extent.x <= box.Size().x + 0.5f && extent.y - SPARE_LEADING * style.size * shrink <= box.Size().y;
        if (fits || shrink == leastShrink) {
            const Vec2 balanced = style.balance ? Balance(typesetter, box.Size().x / shrink) * shrink : extent;
            return {typesetter.Place(box, balanced.y, shrink), balanced, fits};
        }
    }
}
