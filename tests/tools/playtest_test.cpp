/*
 * Plays the game by scripts of short text commands and checks above all how such scripts fail. The
 * fixture's tests call Play in their own process, so they can alter the game's singletons between
 * two scripts and see the next script throw a PlayError. The last test runs the playtest program
 * as a child process instead, and judges it by its exit code and its printed output.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "core/data_mgr.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "support/process.h"
#include "ui/input_mgr.h"
#include "ui/ui_mgr.h"

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, WhatDoesNotHoldFails) {
    // One running game serves all the lines below. `set` is among those that must fail, although
    // other scripts use it before `start`.
    Play("start");
    for (const char* line : {"tap tab_alba", "tap btn_quit", "tap txt_nothing", "expect shown option",
                             "expect hidden popupCartoon", "expect hidden nothing", "expect text txt_mana 6",
                             "expect key mana 6", "text face", "set mana int 1", "wait soon", "dance"}) {
        // Each line is played by itself: in one joined script the first error would end the play
        // and leave the later lines untested.
        EXPECT_THROW(Play(line), PlayError) << line;
    }
    // A shown text fails on a term that is missing, on a glyph that the font lacks and on a box that it overflows.
    UIMgr::Instance().txt_mana->Set(Tr("NoSuchTerm") + "\U0001F96B");
    // Waiting for no time at all is enough to have the shown texts checked. AllOf wants the three
    // complaints in one message, so the check may not stop at the first fault that it finds.
    EXPECT_THAT([&] { Play("wait 0"); },
                testing::ThrowsMessage<PlayError>(testing::AllOf(testing::HasSubstr("missing term NoSuchTerm"),
                                                                 testing::HasSubstr("the font lacks U+1F96B"),
                                                                 testing::HasSubstr("does not fit"))));
}

// What comes by chance is played only when it came; the condition's node must exist.
TEST_F(PlaytestTest, AConditionRunsItsCommandOnlyWhileItsNodeIsShown) {
    Play(
        "set introActive bool true\nstart\nif shown btn_defaultPopupYes tap btn_defaultPopupYes\nif shown tab_alba tap "
        "tab_alba");
    Play("expect shown alba/0/image_buy");
    // A condition that is merely unmet is passed over in silence, but these three must throw: one
    // asks for `hidden`, one names a node that does not exist and one has no command to run.
    for (const char* line : {"if hidden tab_alba tap tab_alba", "if shown nothing tap tab_alba", "if shown tab_alba"}) {
        EXPECT_THROW(Play(line), PlayError) << line;
    }
}

// Random play stops at the first action after which the game holds a state that no player could have brought about.
TEST_F(PlaytestTest, TheMonkeyFindsEachBrokenInvariant) {
    struct Case {
        const char* broken;
        std::function<void()> breakIt;
    };
    // The functions look up the singletons when they are called, not when the table is built, so
    // they still reach the right objects after the restarts in the loop. Infinity is there because
    // a test for negative amounts alone would let it through.
    const Case cases[] = {
        {"a currency is negative or not finite", [] { DataMgr::Instance().goldmana = -1; }},
        {"a currency is negative or not finite",
         [] { DataMgr::Instance().town.dataBank.totalDeposit = std::numeric_limits<double>::infinity(); }},
        {"the house's stat points do not add up", [] { ++DataMgr::Instance().town.dataHouse.tabBuffPoint; }},
        {"the mini-game flag is set with no mini-game shown", [] { InputMgr::Instance().isMiniGame = true; }},
        {"the saving flag is set with nothing being saved", [] { InputMgr::Instance().bSaving = true; }},
    };
    Play("set introActive bool true\nstart");
    for (const Case& each : cases) {
        each.breakIt();
        EXPECT_THAT([&] { Play("monkey 1"); }, testing::ThrowsMessage<PlayError>(testing::HasSubstr(each.broken)));
        // The restart gives the next case a game without the fault just made; otherwise an earlier
        // fault could be the one reported.
        Play("kill\nstart");
    }
}

TEST(PlaytestProgramTest, PrintsAnswersRepeatsItselfAndNamesTheFailingLine) {
    const TempFolder folder;
    // The eighth line must fail, since mana is never -1, and the ninth must then not run. A cash
    // of 1e9 is ten times 億 (1e8), hence the 10億 expected below.
    std::ofstream(folder / "script") << "set cash double 1e9\nstart\ntext txt_cash\nget nothing\nmonkey 200\nquit\nget "
                                        "cash\nexpect key mana -1\nget mana\n";
    const auto run = [&] {
        Process playtest({Program("playtest"), "--language", "ja", "--seed", "5", folder / "script"});
        EXPECT_EQ(playtest.Finish(), 1);
        return playtest.Output();
    };
    const std::string output = run();
    EXPECT_THAT(output, testing::StartsWith("txt_cash: 10億円\nnothing: none\nmonkey: shown "));
    EXPECT_THAT(output, testing::HasSubstr(" screens; never "));
    EXPECT_THAT(output, testing::HasSubstr("\ncash: "));
    // The closing `$` proves that nothing was printed after the failure, so `get mana` did not
    // run. Mana is matched as any number because random play may have changed it.
    EXPECT_THAT(output, testing::ContainsRegex("script:8: expect key mana -1: mana is [0-9]+\n$"));
    // With the same seed and script, even the 200 random actions must give the same output to the
    // letter.
    EXPECT_EQ(run(), output);
}
