#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/singleton.h"

struct Language {
    std::string_view name;
    /// Also the name of its folder in data/lang.
    std::string_view code;
    /// What it calls itself.
    std::string_view ownName;
    /// The face of the font collection that has its region's letter forms. Every face has the same Latin letters;
    /// English takes the Japanese one, whose quotation marks are as narrow as its letters.
    int fontFace;
    /// Writes "…" as three full stops on the baseline: every face of the collection centres it, as East Asian text
    /// does.
    bool latinEllipsis = false;
};

inline constexpr std::array<Language, 5> LANGUAGES{{
    {"English", "en", "English", 0, true},
    {"Korean", "ko", "한국어", 1},
    {"Japanese", "ja", "日本語", 0},
    {"Chinese (Simplified)", "zh-Hans", "简体中文", 2},
    {"Chinese (Traditional)", "zh-Hant", "繁體中文", 3},
}};

/// By name or by code; null when the game does not have it.
const Language* FindLanguage(std::string_view nameOrCode);
/// The language for a locale such as "zh_TW.UTF-8"; English when there is no match.
const Language& LanguageOfLocale(std::string_view locale);

using Terms = std::unordered_map<std::string, std::string>;
/// Every file of a language's folder as one table. Throws a FatalError when there is none or one is faulty.
Terms LoadTerms(const Language& language);

/// The current language and its texts.
class Languages : public Singleton<Languages> {
public:
    /// Starts in the language that the store holds, or else in the given one.
    explicit Languages(const Language& firstLanguage);

    const Language& Current() const { return *current; }
    /// The choice is stored with the next flush.
    void Select(const Language& language);
    bool HasTerm(std::string_view term) const { return terms.contains(std::string(term)); }

private:
    friend std::string Tr(std::string_view term);

    const Language* current = nullptr;
    Terms terms;
};

/// A term's text in the current language. An empty term gives an empty text; a missing one is reported and shown as is.
std::string Tr(std::string_view term);
/// The text of a numbered term: `Tr("Alba", 3)` is `Tr("Alba3")`.
std::string Tr(std::string_view stem, int index);
