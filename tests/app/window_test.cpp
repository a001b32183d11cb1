// The real program in a real window, on a virtual X display.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "platform/store/store.h"
#include "support/process.h"

// Last, because it defines macros with everyday names.
#include <X11/Xutil.h>

namespace {

constexpr int WIDTH = 405, HEIGHT = 720;
// The top bar's colour as red, green and blue bytes, as ShowsTheTopBar reads it from the screen.
constexpr unsigned long PLUM = 0x3D2F5C;

// Each test has its own X server and data folder. The game runs as a separate process and is
// judged by its pixels, exit code, output and stored data. Members are destroyed in reverse order,
// so the server goes last, after TearDown has closed the connection to it.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Xvfb writes its display number and a line break once it is ready, so the break shows
        // that the number is complete.
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); }));
        displayName = ':' + std::to_string(std::stoi(server.Output()));
        display = XOpenDisplay(displayName.c_str());
        ASSERT_NE(display, nullptr);
        // Written before the game starts and released when SetUp ends, because the game refuses a
        // folder that another copy holds.
        Store store(data.Path());
        store.Set("introActive", true);
        store.Flush();
    }

    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp has failed, when there may be no connection.
        if (display) XCloseDisplay(display);
    }

    std::unique_ptr<Process> Launch(std::vector<std::string> flags = {}) const {
        flags.insert(flags.begin(), {Program("pellwick"), "--data-dir", data.Path()});
        // The system's graphics drivers leak at exit; the other tests look for leaks in the game.
        return std::make_unique<Process>(
            flags, std::vector<std::string>{"DISPLAY=" + displayName, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                            "ASAN_OPTIONS=detect_leaks=0"});
    }

    /// Of the window, which is in the middle of the screen.
    XImage* Grab(int x, int y, int width, int height) const {
        // The window's corner is at 437, 40 on the screen. The caller frees the image with
        // XDestroyImage.
        return XGetImage(display, DefaultRootWindow(display), (1280 - WIDTH) / 2 + x, (800 - HEIGHT) / 2 + y, width,
                         height, AllPlanes, ZPixmap);
    }

    bool ShowsTheTopBar() const {
        XImage* image = Grab(WIDTH / 2, 2, 1, 1);
        // The mask drops whatever lies above the 24 bits of colour.
        const bool plum = (XGetPixel(image, 0, 0) & 0xFFFFFF) == PLUM;
        XDestroyImage(image);
        return plum;
    }

    // The raw bytes of the area that shows the money. They are only compared, to see that
    // something changed, and never read as a number.
    std::string MoneyPixels() const {
        XImage* image = Grab(50, 10, 150, 35);
        std::string pixels(image->data, static_cast<size_t>(image->bytes_per_line) * image->height);
        XDestroyImage(image);
        return pixels;
    }

    /// Waits for the main screen, clicks the stage, and waits for the money to change on the screen.
    void EarnOneTap() const {
        ASSERT_TRUE(Eventually([&] { return ShowsTheTopBar(); }));
        const std::string before = MoneyPixels();
        // These are screen coordinates, which fall at 203, 260 inside the window.
        ASSERT_EQ(Process({"xdotool", "mousemove", "640", "300", "click", "1"}, {"DISPLAY=" + displayName}).Finish(),
                  0);
        ASSERT_TRUE(Eventually([&] { return MoneyPixels() != before; }));
    }

    /// As a window manager does when the player clicks the window's close button.
    void CloseWindow() const {
        Window root = 0, window = 0;
        int coordinate = 0;
        unsigned buttons = 0;
        // Yields the root's child under the pointer. EarnOneTap leaves the pointer over the game,
        // so it has to run first.
        XQueryPointer(display, DefaultRootWindow(display), &root, &window, &coordinate, &coordinate, &coordinate,
                      &coordinate, &buttons);
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window,
                                 .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, window, False, NoEventMask, &event);
        // XSendEvent only queues the request, and the test then waits for the game without another
        // call to X that would send it.
        XFlush(display);
    }

    // To be called after the game has ended, as the folder has one holder at a time. The -1 keeps
    // a missing value apart from a stored 0.
    double StoredCash() const { return Store(data.Path()).GetDouble("cash", -1); }

    void ExpectRefusal(const std::string& words, std::vector<std::string> flags = {}) const {
        const auto game = Launch(std::move(flags));
        EXPECT_GT(game->Finish(), 0);
        const std::string output = game->Output();
        // Without the prefix, `find` returns npos, which the minimum turns into the output's
        // length. The line is then empty and the checks below fail, where `substr` would have
        // thrown.
        const std::string line = output.substr(std::min(output.find("pellwick: "), output.size()));
        EXPECT_THAT(line, testing::HasSubstr(words));
        // Counted from the prefix to the end, so the message must be a single line with no other
        // line after it.
        EXPECT_EQ(std::ranges::count(line, '\n'), 1) << output;
    }

    // With `exec` the server replaces the shell, so that ending this process ends the server
    // itself.
    Process server{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null"}};
    std::string displayName;
    Display* display = nullptr;
    TempFolder data;
};

}  // namespace

TEST_F(WindowTest, DrawsTakesAClickAndSavesHoweverItIsClosed) {
    double cash = 0;
    // 0 stands for the window's close button. The rounds share one data folder, so the stored cash
    // must read 11, 22 and then 33, which also shows that each start loads what the last one
    // saved.
    for (const int signal : {0, SIGTERM, SIGINT}) {
        const auto game = Launch();
        ASSERT_NO_FATAL_FAILURE(EarnOneTap()) << game->Output();
        signal ? game->Signal(signal) : CloseWindow();
        EXPECT_EQ(game->Finish(), 0) << game->Output();
        EXPECT_EQ(StoredCash(), cash += 11) << signal;
        // While the old bar is still on the screen, the next round would take it for its own and
        // click too early.
        ASSERT_TRUE(Eventually([&] { return !ShowsTheTopBar(); }));
    }
}

TEST_F(WindowTest, RefusesToStartInOneLineThatSaysWhy) {
    ExpectRefusal("--no-such-flag", {"--no-such-flag"});
    {
        // Holds the folder while the game tries to start. The block releases it again, so that the
        // launches below are refused for their settings alone.
        const Store firstCopy(data.Path());
        ExpectRefusal("another copy");
    }
    // Broken JSON, a key in the wrong case, a value of the wrong type and a font that does not
    // exist, each with the words that the message must contain.
    for (const auto& [settings, words] : {std::pair{"{,", "settings.json"},
                                          {R"({"fontfile": ""})", "fontfile"},
                                          {R"({"rateUrl": 5})", "rateUrl"},
                                          {R"({"fontFile": "/no/font.ttc"})", "/no/font.ttc"}}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game reads it.
        std::ofstream(data / "settings.json") << settings;
        ExpectRefusal(words);
    }
}

TEST(ProgramTest, NamesAMissingDataFile) {
    const TempFolder folder;
    // Only the program is copied, without the assets that it looks for beside itself, whatever the
    // data folder is.
    std::filesystem::copy(Program("pellwick"), folder.Path());
    Process game({folder / "pellwick", "--data-dir", folder / "data"},
                 {"SDL_VIDEODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Output(), testing::EndsWith("pellwick: cannot read " + folder / "assets/data/settings.json\n"));
}
