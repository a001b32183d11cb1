// Names that are put together at run time are beyond this check; the playtest reports those as it meets them.

#include <filesystem>

#include "datacheck/checks.h"
#include "platform/animation/machine.h"
#include "platform/audio/audio.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/draw/sprite.h"
#include "platform/lang/languages.h"

namespace {

// Tells a complete name from a piece of one. In "icon/item" + id the literal is joined to
// something, and "effects/" ends in a sign that a full name would not end in; both are passed
// over. The cast is needed because isalnum is undefined for negative values.
bool IsWholeName(const std::string& literal, std::string_view before, std::string_view after) {
    const bool joined = before.ends_with("+ ") || after.starts_with(" +") || before.ends_with("Indexed(");
    return !joined && !literal.empty() && std::isalnum(static_cast<unsigned char>(literal.back()));
}

void CheckLiteral(const std::string& literal, std::string_view before, std::string_view after) {
    // Comes before the test for whole names, so that a term ending in punctuation, such as
    // "Really?", is still looked up.
    if ((before.ends_with("Tr(") && after.starts_with(")")) || before.ends_with(".term = ")) Tr(literal);
    if (!IsWholeName(literal, before, after)) return;

    const std::string folder = literal.substr(0, literal.find('/'));
    // Without a slash, find gives npos and substr returns the whole literal, so the two are equal.
    const bool hasFolder = folder != literal;
    const std::string file = literal.substr(0, literal.find('#'));
    if (file != literal && FileExists(AssetPath("data/animations/" + file + ".json"))) {
        Machine::Find(literal);
    } else if (hasFolder && (folder == "tracks" || folder == "effects")) {
        AudioPlayer{literal};
    } else if (hasFolder && !folder.empty() &&
               (folder == "icon" || std::filesystem::is_directory(AssetPath("data/art/" + folder)))) {
        Sprite(literal).Load();
    }
}

void CheckFile(const std::string& path) {
    for (const std::string& line : Split(ReadRequiredFile(path), '\n')) {
        if (line.starts_with("#include")) continue;
        const auto pieces = Split(line.substr(0, line.find("// ")), '"');
        // Splitting at the quotes leaves the literals at odd places: Tr("cash") gives Tr(, cash
        // and ). The bound asks for a piece after each literal, so an unclosed quote is ignored.
        for (size_t i = 1; i + 1 < pieces.size(); i += 2) CheckLiteral(pieces[i], pieces[i - 1], pieces[i + 1]);
    }
}

}  // namespace

void CheckSources(const std::string& folder) {
    // A mistyped folder would otherwise pass with nothing checked.
    if (ListFiles(folder, ".cpp").empty()) Log::Problem("there are no sources in " + folder);
    for (const char* extension : {".cpp", ".h"}) {
        for (const std::string& path : ListFiles(folder, extension)) {
            if (!path.starts_with(folder + "/platform/")) CheckFile(path);
        }
    }
}
