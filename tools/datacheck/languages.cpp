/*
 * Compares each language's terms with English's and measures each character of its texts in the
 * font. Korean gets two additions: a list of terms that it alone must have, and the academy's
 * texts, which are measured along with its own. A language is selected before its texts are
 * measured, and that order has to be kept.
 */
#include "platform/lang/languages.h"

#include <set>

#include "datacheck/checks.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/json/json.h"
#include "platform/text/font.h"
#include "town/venues/academy.h"

namespace {

/// How often each placeholder occurs.
std::vector<size_t> Placeholders(std::string text) {
    std::vector<size_t> counts;
    // The longest mark goes first, since removing "@" first would turn "{@}" into "{}". Each count
    // is the length lost divided by the mark's length: "{@} of {}" shrinks from 9 to 6 to 4
    // characters and gives 1, 1, 0.
    for (const std::string_view mark : {"{@}", "{}", "@"}) {
        const size_t before = text.size();
        text = Replace(text, mark, "");
        counts.push_back((before - text.size()) / mark.size());
    }
    return counts;
}

// Checks both ways: terms missing here, and terms that neither English nor the language's own list
// knows. Placeholders are compared by number, so a translation may put them in another order.
void Compare(const Language& language, const Terms& terms, const Terms& english, const std::set<std::string>& own) {
    const auto report = [&](const std::string& what) { Log::Problem(std::string(language.code) + ": " + what); };
    for (const auto& [term, text] : english) {
        const auto entry = terms.find(term);
        if (entry == terms.end()) report("lacks the term " + term);
        if (entry != terms.end() && Placeholders(entry->second) != Placeholders(text))
            report("the placeholders of " + term + " differ from English");
    }
    for (const std::string& term : own) {
        if (!terms.contains(term)) report("lacks the term " + term);
    }
    for (const auto& [term, text] : terms) {
        if (!english.contains(term) && !own.contains(term)) report("English lacks the term " + term);
    }
}

/// The academy's lines, which are shown as they stand, in Korean alone.
std::string AcademyTexts() {
    std::string texts;
    for (const std::string& path : ListFiles(AssetPath("data/academy"), ".json")) {
        for (const Element& element : jsonData::Load(path).elementList) texts += element.dialog + element.answer;
    }
    return texts;
}

void MeasureGlyphs(const std::string& text) {
    // Line breaks are taken out first, as they are not characters to be drawn. The measured size
    // is dropped; the call is made for the lookup in the font.
    for (const char32_t code : DecodeUtf8(Replace(text, "\n", ""))) Font::Instance().Measure(code);
}

}  // namespace

void CheckLanguages() {
    std::set<std::string> koreanOnly;
    const Json list = Json::Load(AssetPath("data/lang/korean_only.json"));
    for (const Json& term : list.Items()) koreanOnly.insert(term.String());

    const Terms english = LoadTerms(LANGUAGES[0]);
    for (const Language& language : LANGUAGES) {
        const Terms terms = LoadTerms(language);
        Compare(language, terms, english, language.code == "ko" ? koreanOnly : std::set<std::string>());
        Languages::Instance().Select(language);
        for (const auto& [term, text] : terms) MeasureGlyphs(text);
        if (language.code == "ko") MeasureGlyphs(AcademyTexts());
    }
}
