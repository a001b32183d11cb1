/*
 * Splits a script line into words, looks up the first in a table of commands and calls the method
 * found there, which acts on the player or prints. Run then inspects the game, so a line can fail
 * although its command went through. Repeat and If send the rest of their words through the same
 * lookup, so commands can be nested. Errors are thrown as PlayErrors and left to the caller.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "platform/base/strings.h"
#include "platform/widgets/text.h"
#include "playtest/monkey.h"
#include "playtest/nodes.h"

namespace {

// No word count exceeds it, so it stands for no upper limit.
constexpr size_t ANY = SIZE_MAX;

// A # ends the line only where a word would begin: "tap a#b # twice" gives the two words tap and
// a#b. Double quotes keep spaces together, so "Play now" in quotes is one word.
std::vector<std::string> ReadWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // No escape character, so that "\n" reaches a comparison as it was written.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word, '"', '\0');)
        words.push_back(word);
    return words;
}

// Puts the words back together with single spaces, so longer gaps outside quotes are lost. It
// gives an empty string when there is no word at the first index.
std::string Join(const std::vector<std::string>& words, size_t first) {
    std::string joined;
    for (size_t i = first; i < words.size(); ++i) joined += (i > first ? " " : "") + words[i];
    return joined;
}

double Number(const std::string& word) {
    if (const auto number = ParseDouble(word)) return *number;
    throw PlayError(word + " is not a number");
}

int Count(const std::string& word) {
    if (const auto count = ParseInt(word)) return *count;
    throw PlayError(word + " is not a count");
}

Ticks Span(const std::string& word) {
    // NaN fails both comparisons and is turned down along with negative and huge values.
    if (const double seconds = Number(word); seconds >= 0 && seconds < 1e12) return Seconds(seconds);
    throw PlayError(word + " is not a time");
}

Vec2 Point(const std::string& x, const std::string& y) {
    return {static_cast<float>(Number(x)), static_cast<float>(Number(y))};
}

// The type word picks which alternative of the value is stored, so 1 as an int and 1 as a double
// are different entries. An unknown type and an unfitting int or bool end at the last line, while
// a bad double or float is reported by Number.
StoredValue TypedValue(const std::string& type, const std::string& text) {
    if (type == "string") return text;
    if (type == "double") return Number(text);
    if (type == "float") return static_cast<float>(Number(text));
    if (type == "int" && ParseInt(text)) return *ParseInt(text);
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    throw PlayError(text + " is no value of the type " + type);
}

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw PlayError(otherwise);
}

}  // namespace

// The argument limits leave out the command's own name.
struct Script::Command {
    std::string_view name;
    size_t leastArguments;
    size_t mostArguments;
    void (Script::*run)(const Words&);
};

const Script::Command& Script::Find(const Words& words) {
    static constexpr Command COMMANDS[] = {
        {"set", 2, ANY, &Script::Set},       {"start", 0, 0, &Script::Start},   {"quit", 0, 0, &Script::Quit},
        {"kill", 0, 0, &Script::Kill},       {"wait", 1, 1, &Script::Wait},     {"away", 1, 1, &Script::Away},
        {"tap", 1, 2, &Script::Tap},         {"hold", 2, 2, &Script::Hold},     {"drag", 5, 5, &Script::Drag},
        {"key", 1, 2, &Script::PressKey},    {"get", 1, 1, &Script::Get},       {"text", 1, 1, &Script::PrintText},
        {"expect", 2, ANY, &Script::Expect}, {"tree", 0, 0, &Script::Tree},     {"shot", 1, 1, &Script::Shot},
        {"net", 1, 1, &Script::Net},         {"monkey", 1, 1, &Script::Monkey}, {"repeat", 2, ANY, &Script::Repeat},
        {"if", 3, ANY, &Script::If},
    };
    const auto command = std::ranges::find(COMMANDS, words[0], &Command::name);
    Require(command != std::end(COMMANDS), "there is no command " + words[0]);
    // The words include the name, so there must be more of them than the least number of
    // arguments. For tap, with 1 to 2, "tap a" has two words and passes, and "tap a b c" has three
    // arguments and fails. The methods index their words without checking, relying on this.
    Require(words.size() > command->leastArguments && words.size() - 1 <= command->mostArguments,
            "wrong number of arguments");
    return *command;
}

void Script::Run(std::string_view line) {
    const Words words = ReadWords(line);
    // Find reads the first word, so a blank line or a mere comment has to stop here.
    if (words.empty()) return;
    (this->*Find(words).run)(words);
    player.Inspect();
}

void Script::Set(const Words& words) {
    Require(!player.IsRunning(), "the game is running");
    // All words from the fourth on form the value, so a text with spaces needs no quotes.
    player.WithStore([&](Store& store) { store.Set(words[1], TypedValue(words[2], Join(words, 3))); });
}

void Script::Wait(const Words& words) {
    player.Wait(Span(words[1]));
}

void Script::Away(const Words& words) {
    Require(!player.IsRunning(), "the game is running");
    // Moves the clock without running a frame, so the game meets the whole gap at its next start.
    player.device.uptime += Span(words[1]);
}

void Script::Tap(const Words& words) {
    // One argument is a node query, two are canvas coordinates.
    player.Touch(words.size() == 2 ? PointOf(words[1]) : Point(words[1], words[2]));
}

void Script::Hold(const Words& words) {
    player.Touch(PointOf(words[1]), Span(words[2]));
}

void Script::Drag(const Words& words) {
    player.Drag(Point(words[1], words[2]), Point(words[3], words[4]), Span(words[5]));
}

void Script::PressKey(const Words& words) {
    // The position in this list is cast to Key, so the order must be that of its enumerators.
    constexpr std::string_view NAMES[] = {"back", "up", "down", "left", "right"};
    const auto name = std::ranges::find(NAMES, words[1]);
    Require(name != std::end(NAMES), "there is no key " + words[1]);
    player.PressKey(static_cast<Key>(name - NAMES), words.size() > 2 ? Span(words[2]) : FRAME);
}

void Script::Get(const Words& words) {
    out << words[1] << ": " << Stored(words[1]) << std::endl;
}

void Script::PrintText(const Words& words) {
    // Read before anything is printed, so a failed lookup leaves no half line in the output.
    const std::string text = TextOf(Shown(words[1]));
    out << words[1] << ": " << text << std::endl;
}

void Script::Expect(const Words& words) {
    const std::string& what = words[1];
    const std::string& subject = words[2];
    const std::string wanted = Join(words, 3);
    if (what == "shown") {
        Shown(subject);
    } else if (what == "hidden") {
        player.RequireRunning();
        const auto matches = Matches(subject);
        // A misspelt name would otherwise pass as hidden. When several nodes match, all of them
        // must be hidden.
        Require(!matches.empty(), "there is no node " + subject);
        Require(std::ranges::none_of(matches, &Node::IsShown), subject + " is shown");
    } else if (what == "text") {
        const std::string text = TextOf(Shown(subject));
        // A part of the text is enough. An empty expectation is refused, because it would be found
        // in any text.
        Require(!wanted.empty() && text.find(wanted) != std::string::npos, subject + " reads: " + text);
    } else {
        Require(what == "key", "cannot expect " + what);
        const std::string value = Stored(subject);
        // Compared as text first and then as numbers, so 1.0 fits a stored 1. The value must parse
        // by itself, since two empty results are equal too and any two words would match.
        Require(value == wanted || (ParseDouble(value) && ParseDouble(value) == ParseDouble(wanted)),
                subject + " is " + value);
    }
}

void Script::Tree(const Words&) {
    player.RequireRunning();
    ForEachShown([this](Node& node) {
        const Rect box = node.CanvasRect();
        out << fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}]", node.Path(), box.min.x, box.min.y, box.max.x, box.max.y);
        out << (node.Get<Text>() ? " " + TextOf(node) : "") << '\n';
    });
    out.flush();
}

void Script::Shot(const Words& words) {
    player.RequireRunning();
    // Draws the scene as it stands, without running a frame, so a shot does not change the course
    // of the run.
    player.Screen().Draw(Scene::Instance());
    Require(player.Screen().SavePng(words[1]), "cannot write " + words[1]);
}

void Script::Net(const Words& words) {
    Require(words[1] == "up" || words[1] == "down", "the network is either up or down");
    // Set on the device and not in the game, so it can come before the start and outlasts a
    // restart.
    player.device.online = words[1] == "up";
}

void Script::Monkey(const Words& words) {
    RunMonkey(player, Count(words[1]), out);
}

void Script::Repeat(const Words& words) {
    const Words command(words.begin() + 2, words.end());
    // Calls the command directly and not through Run, so the game is inspected once, after the
    // last pass. With "repeat 3 tap a" the inner words are tap and a. A count of zero or less does
    // nothing and does not look the command up.
    for (int left = Count(words[1]); left > 0; --left) (this->*Find(command).run)(command);
}

// For what the game shows only by chance, such as a building's entry story.
void Script::If(const Words& words) {
    Require(words[1] == "shown", "if takes shown NODE COMMAND");
    player.RequireRunning();
    const auto matches = Matches(words[2]);
    // A node that does not exist is an error, while one that is merely hidden skips the command.
    Require(!matches.empty(), "there is no node " + words[2]);
    if (std::ranges::none_of(matches, &Node::IsShown)) return;
    // At least three arguments are required, so there is a first word here for Find to read.
    const Words command(words.begin() + 3, words.end());
    (this->*Find(command).run)(command);
}

Node& Script::Shown(const std::string& query) const {
    player.RequireRunning();
    return ShownNode(query);
}

Vec2 Script::PointOf(const std::string& query) const {
    Node& node = Shown(query);
    if (const auto point = Reach(node)) return *point;
    // Hit again only to name what is in the way. Reach has scrolled by now, so the centre is the
    // one it tried.
    const Node* cover = PointerRouter::HitTest(node.CanvasRect().Centre());
    throw PlayError(query + (cover ? " is covered by " + cover->Path() : " is out of reach"));
}

std::string Script::Stored(const std::string& key) const {
    // Stays when the key is absent, so "expect key KEY none" checks that nothing is stored.
    std::string text = "none";
    player.WithStore([&](Store& store) {
        const auto entry = store.Values().find(key);
        if (entry != store.Values().end())
            text = std::visit([](const auto& v) { return fmt::format("{}", v); }, entry->second);
    });
    return text;
}
