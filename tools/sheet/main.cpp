// Draws pictures or animations side by side with the game's own renderer, to look at them.

#include <iostream>

#include "platform/engine/command_line.h"
#include "playtest/player.h"
#include "ui/kit/kit.h"

namespace {

constexpr float CAPTION = 16;
constexpr int FRAMES_PER_STRIP = 8;

// Fills the running scene with cells, row by row from the top left, and saves it as a picture. The
// engine has to be launched first, since the nodes hang from the scene's root.
class Sheet {
public:
    // Rows are rounded up: 7 cells in 5 columns make (7 + 4) / 5 = 2 rows. There must be at least
    // one column. The number of cells serves the height alone, and NextCell does not hold to it.
    Sheet(int columns, int cells)
        : columns(columns), cell(CANVAS.x / columns), height((cells + columns - 1) / columns * (cell + CAPTION)) {
        kit::Group(Scene::Instance().Root(), "paper", {.size = CANVAS}).Add<Wash>(Color::Hex(0xCFE3EC));
    }

    /// A node of the cell's size, with a caption under it.
    Node& NextCell(const std::string& caption) {
        // The centre of the cell, measured from the middle of the canvas. With 5 columns, the cell
        // after six others is in column 1 of row 1: one and a half cells from the left edge, and a
        // row and half a cell from the top. The row relies on whole division.
        const Vec2 at{(count % columns + 0.5f) * cell - CANVAS.x / 2,
                      CANVAS.y / 2 - count / columns * (cell + CAPTION) - cell / 2};
        ++count;
        // Four units smaller than its place, which leaves a gap between neighbours.
        Node& node = kit::Group(Scene::Instance().Root(), "cell", {at, {cell - 4, cell - 4}});
        // Shows what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
        // it to 0, which keeps the whole name.
        kit::Label(node, "caption",
                   {.at = {0, -(cell + CAPTION) / 2},
                    .size = {cell, CAPTION},
                    .text = caption.substr(caption.rfind('/') + 1),
                    .fontSize = 9,
                    .color = theme::INK});
        return node;
    }

    bool Save(const std::string& path) const {
        // Only a warning: the picture is still written, cut off at the canvas's height.
        if (height > CANVAS.y) std::cerr << "sheet: the last rows do not fit; use more columns\n";
        Offscreen screen(CANVAS * 2);
        screen.Draw(Scene::Instance());
        // The canvas is drawn at twice its size, so the used height is doubled too.
        return screen.SavePng(path, static_cast<int>(std::min(height, CANVAS.y) * 2));
    }

private:
    int columns;
    // Must stay declared before the height, which is computed from it as members are initialised
    // in this order.
    float cell;
    float height;
    int count = 0;
};

// Replaces each FILE#* by one name per member, in place: "a,b#*" with members x and y in b gives
// a, b#x and b#y.
std::vector<std::string> Expand(const std::string& list) {
    std::vector<std::string> names;
    for (const std::string& name : Split(list, ',')) {
        if (!name.ends_with("#*")) {
            names.push_back(name);
            continue;
        }
        const std::string file = name.substr(0, name.size() - 2);
        for (const std::string& id : SvgMembers(file)) names.push_back(file + '#' + id);
    }
    return names;
}

/// `entry` is MACHINE, or MACHINE:PARAMETER=VALUE.
void AddStrip(Sheet& sheet, const std::string& entry, Ticks step) {
    // With both signs made alike, one split is enough: "hero:dance=3" gives hero, dance and 3. A
    // bare machine gives one part, and no parameter is set.
    const auto parts = Split(Replace(entry, "=", ":"), ':');
    for (int frame = 0; frame < FRAMES_PER_STRIP; ++frame) {
        Node& cell = sheet.NextCell(frame == 0 ? entry : "");
        Animator& animator =
            kit::Character(cell, "character", {{0, -cell.size.y * 0.45f}, cell.size.y / 350, parts[0]});
        if (parts.size() == 3) animator.SetInt(parts[1], ParseInt(parts[2]).value_or(0));
        animator.Restart();
        // Each cell has a character of its own, played from the beginning up to its moment. With a
        // step of 200 ms, cell 0 stays at the start and cell 3 is animated for 600 ms. The engine
        // runs no frames meanwhile.
        for (Ticks time{}; time < step * frame; time += FRAME) animator.Animate();
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, list;
    unsigned columns = 5, stepMs = 200;
    bool dances = false;
    CommandLine line("sheet", "Draws pictures, or a character's animations, side by side.");
    line.Option("out", out, "The PNG file to write");
    line.Option("names", list, "Picture names joined by commas; FILE#* is every member of a file");
    line.Option("--columns", columns, "Pictures in a row");
    line.Flag("--dances", dances, "The names are MACHINE or MACHINE:PARAMETER=VALUE, each drawn as a strip");
    line.Option("--step", stepMs, "Milliseconds between a strip's frames");
    if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;

    try {
        Player player;
        // Launched without the game's scenes, to have an engine and a scene to draw in. The
        // player's data folder is a temporary one.
        player.Launch();
        const auto names = Expand(list);
        const int perName = dances ? FRAMES_PER_STRIP : 1;
        // A strip fills a row exactly, whatever --columns says. Zero columns become one, as the
        // sheet divides by the number.
        Sheet sheet(dances ? FRAMES_PER_STRIP : static_cast<int>(std::max(columns, 1u)),
                    static_cast<int>(names.size()) * perName);
        for (const std::string& name : names) {
            if (dances) {
                AddStrip(sheet, name, stepMs * 1ms);
                continue;
            }
            Node& cell = sheet.NextCell(name);
            kit::Picture(cell, "picture", {.size = cell.size, .art = name});
        }
        if (!sheet.Save(out)) throw FatalError("cannot write " + out);
        for (const std::string& problem : Log::Instance().Problems()) std::cerr << "sheet: " << problem << '\n';
        // The picture has been written by now, but a problem logged on the way still makes the
        // exit code 1.
        return Log::Instance().Problems().empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::cerr << "sheet: " << error.what() << '\n';
        return 1;
    }
}
