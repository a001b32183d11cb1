/*
 * Picks the game's language and looks up its texts. Languages starts from the stored choice and
 * Select replaces the whole table of terms, which Tr then reads; the singleton must therefore
 * exist before the first Tr of a term that is not empty.
 */
#include "platform/lang/languages.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/json/json.h"
#include "platform/store/store.h"

namespace {

constexpr std::string_view LANGUAGE_KEY = "language";

}  // namespace

const Language* FindLanguage(std::string_view nameOrCode) {
    for (const Language& language : LANGUAGES) {
        if (language.name == nameOrCode || language.code == nameOrCode) return &language;
    }
    return nullptr;
}

const Language& LanguageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8" gives "zh"; a locale without a separator, such as "C", is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-."));
    if (code == "zh") {
        for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
            if (locale.find(traditional) != std::string_view::npos) return *FindLanguage("zh-Hant");
        }
        return *FindLanguage("zh-Hans");
    }
    const Language* language = FindLanguage(code);
    return language ? *language : LANGUAGES[0];
}

Terms LoadTerms(const Language& language) {
    const std::string folder = AssetPath("data/lang/" + std::string(language.code));
    Terms terms;
    for (const std::string& path : ListFiles(folder, ".json")) {
        const Json file = Json::Load(path);
        for (const auto& [term, text] : file.Members()) {
            // The first text stays in the table; the repeat is only reported.
            if (!terms.emplace(term, text.String()).second) Log::Problem(path + " repeats the term " + term);
        }
    }
    // A missing folder and one without terms both end here.
    if (terms.empty()) throw FatalError("cannot read the texts in " + folder);
    return terms;
}

Languages::Languages(const Language& firstLanguage) {
    // A stored value that matches no language falls back to the given one.
    const Language* stored = FindLanguage(Store::Instance().GetString(LANGUAGE_KEY, ""));
    Select(stored ? *stored : firstLanguage);
}

void Languages::Select(const Language& language) {
    // Loading comes before any change, so if it throws, the old language and its texts remain.
    // Choosing the current language again loads nothing.
    if (current != &language) terms = LoadTerms(language);
    current = &language;
    Store::Instance().Set(LANGUAGE_KEY, std::string(language.code));
}

std::string Tr(std::string_view term) {
    if (term.empty()) return {};
    const Terms& terms = Languages::Instance().terms;
    std::string key(term);
    if (const auto entry = terms.find(key); entry != terms.end()) return entry->second;
    Log::Problem("missing term " + key);
    return key;
}

std::string Tr(std::string_view stem, int index) {
    return Tr(Indexed(stem, index));
}
