/*
 * Checks the path from marked-up text to placed glyphs, along with the language choice, number
 * formatting and JSON that go with it. The layout tests turn glyph positions back into a string
 * with line marks, so that wrapping rules can be compared as plain text. Font and Languages are
 * shared instances, and the selected language changes which glyph shapes come out, so a test that
 * depends on them selects its language first.
 */
#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/text/text_layout.h"
#include "support/game_test.h"

namespace {

using TextTest = SceneTest;

/// The laid-out characters, with "|" between lines. Spaces are not drawn.
std::u32string Lines(std::string_view text, float widthInEms, bool balance = false) {
    // The width is given in ems of the 20-unit size, so 5.5 means 110 units; the height of 1000
    // leaves room for many lines.
    const TextLayout layout =
        LayOutText(text, {.size = 20, .wrap = true, .balance = balance}, {{}, {20 * widthInEms, 1000}});
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A line break shows only as a change of pen height between neighbouring glyphs.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += U'|';
        lines += layout.glyphs[i].code;
    }
    return lines;
}

}  // namespace

TEST(MarkupTest, BadlyNestedTagsStillApplyAndUnknownOnesAreText) {
    const auto chars = ParseMarkup("<color=#FF000080><size=50>a</color>b</size></size>c<color=yellow>d");
    // Four characters remain, so the surplus closing size tag was dropped and not shown as text.
    ASSERT_EQ(chars.size(), 4u);
    // The code is written as RGBA but read back as ARGB, so the trailing 80 moves to the front.
    EXPECT_EQ(chars[0].color->Argb(), 0x80FF0000);
    // Closing the colour ends it although the size was opened later, and b keeps its size of 50.
    EXPECT_EQ(chars[1].color, std::nullopt);
    EXPECT_EQ(chars[1].size, 50);
    EXPECT_EQ(chars[2].size, 0);
    EXPECT_TRUE(chars[3].color);
    // Only the well-formed colour tags go; an unknown tag, a size that is no number and a lone
    // bracket stay as typed.
    EXPECT_EQ(StripMarkup("1 < 2 <b> <size=x> <color=red>3 > 2</color><"), "1 < 2 <b> <size=x> 3 > 2<");
}

TEST(MarkupTest, NamedColoursDeepenOnLightSurfacesButCodesDoNot) {
    const auto shade = [](std::string_view markup, Surface surface) { return ParseMarkup(markup, surface)[0].color; };
    for (const char* name : {"<color=yellow>a", "<color=orange>a", "<color=cyan>a"}) {
        const Color light = *shade(name, Surface::Light);
        const Color dark = *shade(name, Surface::Dark);
        EXPECT_LT(light.r + light.g + light.b, dark.r + dark.g + dark.b) << name;
    }
    // Red is the named exception here: it has the same shade on both surfaces.
    EXPECT_EQ(shade("<color=red>a", Surface::Light), shade("<color=red>a", Surface::Dark));
    EXPECT_EQ(shade("<color=#FFD52E>a", Surface::Light), shade("<color=#FFD52E>a", Surface::Dark));
}

TEST_F(TextTest, LinesWrapAsEachScriptExpects) {
    EXPECT_EQ(Lines("every coin counts\nhere", 5.5f), U"everycoin|counts|here");
    // Korean breaks at its spaces, not between syllables.
    EXPECT_EQ(Lines("깡통을 흔들어요 신나게", 6), U"깡통을|흔들어요|신나게");
    // Five characters would fit, but the full stop would then open the next line, so the character
    // before it moves down too. The closing bracket does the same to the last line.
    EXPECT_EQ(Lines("缶をふろう。「はい」", 5), U"缶をふろ|う。「は|い」");
    EXPECT_EQ(Lines("积少成多，真好！", 4), U"积少成|多，真|好！");
    // An amount breaks neither inside nor before its currency sign.
    EXPECT_EQ(Lines("稼ぎ951兆6064億円です", 8), U"稼ぎ|951兆6064億円|です");
    EXPECT_EQ(Lines("赚了9亿3万元", 5), U"赚了|9亿3万元");
}

TEST_F(TextTest, BalancedLinesLeaveNoWordOrCharacterAloneAndAddNoLine) {
    // Balancing evens out the lines without adding one: nine characters at width 4 need three
    // lines either way, and become 3, 3 and 3 instead of 4, 4 and 1. A line break in the text
    // itself stays where it is.
    const std::tuple<const char*, float, const char32_t*> cases[] = {
        {"一二三四五", 4, U"一二三|四五"},
        {"やさしい一言は一生つく。", 10, U"やさしい一言|は一生つく。"},
        {"rain is the sky practising its applause", 14, U"rainisthesky|practisingitsapplause"},
        {"좋은 이웃은 간식도 잘 나눠 준다.", 9, U"좋은이웃은간식도|잘나눠준다."},
        {"一二三四五六七八九", 4, U"一二三|四五六|七八九"},
        {"一二\n三四五六", 8, U"一二|三四五六"},
        {"one line", 20, U"oneline"},
    };
    for (const auto& [text, width, balanced] : cases) {
        EXPECT_EQ(Lines(text, width, true), balanced) << text;
    }
    // Unbalanced, the first three leave a lone tail.
    EXPECT_EQ(Lines("一二三四五", 4), U"一二三四|五");
    EXPECT_EQ(Lines("rain is the sky practising its applause", 14), U"rainistheskypractisingits|applause");
    EXPECT_EQ(Lines("やさしい一言は一生つく。", 10), U"やさしい一言は一生つ|く。");
}

TEST_F(TextTest, ATextShrinksToFitAndSaysWhenItCannot) {
    const TextStyle style{.size = 40};
    // Five full-width characters at size 40 need about 200 units, so fitting 120 means a size near
    // 24. The lower bound of 110 catches a text that shrinks more than it has to.
    const TextLayout shrunk = LayOutText("一二三四五", style, {{}, {120, 60}});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(110), testing::Le(120)));

    // At 60 units the size would have to fall to about 12, but shrinking stops at minSize and fits
    // turns false.
    const TextLayout cramped = LayOutText("一二三四五", style, {{}, {60, 60}});
    EXPECT_FALSE(cramped.fits);
    EXPECT_FLOAT_EQ(cramped.glyphs[0].size, style.minSize);
}

TEST_F(TextTest, EachLanguageHasItsOwnLetterFormsAndALackingGlyphIsReported) {
    const auto shape = [](const char* code) {
        Languages::Instance().Select(*FindLanguage(code));
        return Font::Instance().Rasterise(U'直', 32, 0).pixels;
    };
    // Both calls draw the same code point, so only the selected language can account for the
    // difference.
    EXPECT_NE(shape("ja"), shape("zh-Hans"));
    // Measuring alone is enough to report the gap, and the exact match below means that the shapes
    // drawn above reported nothing.
    Font::Instance().Measure(U'\U0001F96B');
    EXPECT_THAT(Log::Instance().Problems(), testing::ElementsAre("the font lacks U+1F96B"));
}

TEST_F(TextTest, AnEllipsisSitsOnTheBaselineInEnglishAndMidwayInEastAsianText) {
    constexpr int PIXELS = 100;
    // How high the lowest ink of the laid-out "…" stands above the baseline, in ems.
    const auto inkFloor = [&](const char* code) {
        Languages::Instance().Select(*FindLanguage(code));
        float lowest = 1;
        // Draws the codes that the layout returned, not the typed character, so a substitute glyph
        // would be measured as well.
        for (const TextLayout::Glyph& glyph : LayOutText("…", {.size = PIXELS}, {{}, {1000, 1000}}).glyphs) {
            const float bottom = Font::Instance().Rasterise(glyph.code, PIXELS, 0).InkBounds().max.y;
            // Pixel rows count downwards from the top. With a baseline at row 90, ink ending at
            // row 60 would stand 0.3 em above it.
            lowest = std::min(lowest, (std::ceil(Font::ASCENT * PIXELS) - bottom) / PIXELS);
        }
        return lowest;
    };
    EXPECT_LT(std::abs(inkFloor("en")), 0.05f);
    for (const char* code : {"ko", "ja", "zh-Hans", "zh-Hant"}) EXPECT_GT(inkFloor(code), 0.2f) << code;
}

TEST(LanguageTest, TheSystemsLocaleChoosesTheFirstLanguage) {
    // The region decides between the two Chinese scripts, an encoding suffix is ignored, and an
    // unknown or empty locale falls back to English.
    for (const auto& [locale, code] : {std::pair{"ko_KR.UTF-8", "ko"},
                                       {"ja", "ja"},
                                       {"zh_CN.UTF-8", "zh-Hans"},
                                       {"zh_TW", "zh-Hant"},
                                       {"de_DE", "en"},
                                       {"", "en"}}) {
        EXPECT_EQ(LanguageOfLocale(locale).code, code) << locale;
    }
}

TEST(NumberTextTest, HalvesGoToEvenAndFifteenDigitsShow) {
    // 0.25, 0.75 and 0.125 are exact in binary, so they are true ties. The product 0.15 * 3 * 100
    // carries a tiny binary error that fifteen digits round away, while 1e15 needs a sixteenth
    // digit and switches to an exponent.
    const std::pair<std::string, const char*> cases[] = {
        {F1(0.25), "0.2"},
        {F1(0.75), "0.8"},
        {F2(0.125), "0.12"},
        {F2(-0.001), "0.00"},
        {D2(7), "07"},
        {D2(-7), "-07"},
        {D2(123), "123"},
        {NumberText(0.15 * 3 * 100), "45"},
        {NumberText(999'999'999'999'999), "999999999999999"},
        {NumberText(1e15), "1E+15"},
        {NumberText(RoundToEven(12.5)), "12"},
        {NumberText(RoundToEven(13.5)), "14"},
        {EscapeUrl("[펠 a+]"), "%5B%ED%8E%A0+a%2B%5D"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST(JsonTest, KeepsOrderAndPrecisionAndRefusesNonsense) {
    const std::string text = R"({"z":[1,0.1,1.2345678901234567e+300],"a":{"b":"펠\n","c":true,"d":null}})";
    // The text must come back byte for byte: z stays ahead of a, and the long number keeps its
    // seventeen digits.
    EXPECT_EQ(Json::Parse(text)->Write(), text);
    // 1e999 overflows a double, and the thousand brackets are balanced, so it is their depth that
    // gets them refused.
    for (const std::string& bad :
         {std::string("{"), std::string("1e999"), std::string(), std::string(1000, '[') + std::string(1000, ']')}) {
        EXPECT_FALSE(Json::Parse(bad)) << bad;
    }
}
