/*
 * Checks that a store gives back what was flushed, through type mismatches, kills, damaged files
 * and a folder that refuses writes. Most tests write a generation, which is one number under many
 * keys, and flush it; they then disturb the file or the process and open a second Store on the
 * same folder. If the keys still agree, the flush was kept or lost as a whole. A Store has to go
 * out of scope before the test edits its file, so the helpers and blocks limit its lifetime.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/store/store.h"
#include "playtest/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public testing::Test {
protected:
    void SaveGeneration(int generation) {
        Store store(folder.Path());
        WriteGeneration(store, generation);
    }

    /// Sets enough keys to one value that a flush spans many pages.
    static bool WriteGeneration(Store& store, int generation) {
        // The keys are set first and flushed once, so a generation counts as written only if this
        // single flush succeeds.
        for (int i = 0; i < KEYS; ++i) store.Set(Indexed("aKeyOfSomeLength", i), generation);
        return store.Flush();
    }

    /// -1 when the keys disagree.
    static int GenerationOf(const Store& store) {
        // A missing key reads as 0, so an empty store counts as generation 0, while a mix of old
        // and new keys gives -1.
        const int first = store.GetInt("aKeyOfSomeLength0", 0);
        for (int i = 1; i < KEYS; ++i) {
            if (store.GetInt(Indexed("aKeyOfSomeLength", i), 0) != first) return -1;
        }
        return first;
    }

    static constexpr int KEYS = 1100;
    TempFolder folder;
    // Members are initialised in declaration order, so this must stay below folder.
    std::string path = folder / "save.db";
};

}  // namespace

TEST_F(StoreTest, EveryTypeSurvivesExactlyButOnlyOnceFlushed) {
    {
        Store store(folder.Path());
        store.Set("int", -7);
        store.Set("double", 0.1 + 0.2);
        store.Set("whole", 3.0);
        store.Set("float", 267.3f);
        store.Set("bool", true);
        store.Set("text", std::string("펠윅'; --"));
        store.Set("empty", std::string());
        store.Set("deleted", 1);
        store.Set("nan", std::nan(""));
        store.Flush();
        // The first flush has already written this key, so the second one has to remove it from
        // the file.
        store.Delete("deleted");
        store.Flush();
        store.Set("unflushed", 1);
        EXPECT_EQ(store.GetInt("unflushed", 0), 1);
        // NaN is not kept even in memory: the caller's default comes back before the store is
        // reopened.
        EXPECT_EQ(store.GetDouble("nan", 4), 4);
    }
    const Store store(folder.Path());
    // deleted, nan and unflushed are absent, and comparing the whole map would also expose a stray
    // key.
    const StoredValues wanted{{"int", -7},
                              {"double", 0.1 + 0.2},
                              {"whole", 3.0},
                              {"float", 267.3f},
                              {"bool", true},
                              {"text", std::string("펠윅'; --")},
                              {"empty", std::string()}};
    EXPECT_EQ(store.Values(), wanted);
    // A value of another type is not converted: -7 stored as an int gives the default 4 when asked
    // for as a double.
    EXPECT_EQ(store.GetDouble("int", 4), 4);
    EXPECT_EQ(store.GetInt("text", 4), 4);
}

// A save written by another program can hold any number under any type. A 64-bit whole number used to be cut to its
// low 32 bits, and a balance that had run to infinity read as none at all.
TEST_F(StoreTest, ANumberBeyondItsTypeReadsAsTheNearestEndOfIt) {
    // Creates the table that the INSERT below needs.
    SaveGeneration(1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The type column counts as the alternatives of a stored value do: int, double, float, bool, string.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO store VALUES ('wide', 0, 4294967297), ('low', 0, -1099511627776),"
                           " ('flag', 3, 4294967296), ('single', 2, 1e300), ('lowSingle', 2, -1e300),"
                           " ('infinite', 1, 9e999), ('lowest', 1, -9e999), ('infiniteSingle', 2, 9e999)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const Store store(folder.Path());
    // 4294967297 is 2^32 + 1, whose low 32 bits are just 1; the flag's 2^32 would likewise be cut
    // to 0 and read as false.
    EXPECT_EQ(store.GetInt("wide", 0), INT_MAX);
    EXPECT_EQ(store.GetInt("low", 0), INT_MIN);
    EXPECT_TRUE(store.GetBool("flag", false));
    EXPECT_EQ(store.GetFloat("single", 0), FLT_MAX);
    EXPECT_EQ(store.GetFloat("lowSingle", 0), -FLT_MAX);
    EXPECT_EQ(store.GetDouble("infinite", 0), DBL_MAX);
    EXPECT_EQ(store.GetDouble("lowest", 0), -DBL_MAX);
    EXPECT_EQ(store.GetFloat("infiniteSingle", 0), FLT_MAX);
}

TEST_F(StoreTest, AKillAtAnyInstantLeavesACompleteFlush) {
    int reached = 0;
    for (int round = 0; round < 60; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Store store(folder.Path());
            // A number goes into the pipe only after its flush returned true, so whatever the
            // parent reads was confirmed.
            for (int next = reached + 1; WriteGeneration(store, next); ++next) {
                if (write(progress[1], &next, sizeof next) < 0) break;
            }
            // Leaves without running the test program's exit handlers a second time in the child.
            _exit(1);
        }
        // While the parent holds a write end, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        // Most rounds strike in the thick of flushing, and some while the store is being opened or made.
        int confirmed = reached;
        if (round % 4 != 0) {
            ASSERT_EQ(read(progress[0], &confirmed, sizeof confirmed), 4);
        }
        // The delay grows from 0 to about 10 milliseconds over the rounds, moving the kill across
        // different stages of the work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Drains the pipe to the last confirmed number; the final read returns 0 and leaves it in
        // place.
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(progress[0]);

        Store store(folder.Path());
        reached = GenerationOf(store);
        // The kill can land after a flush but before its number is sent, so reached may be ahead
        // of confirmed. A mixed state gives -1 and fails here too.
        ASSERT_GE(reached, confirmed) << round;
        ASSERT_EQ(store.TakeRecovery(), Store::Recovery::None) << round;
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheGoodCopyTakesItsPlace) {
    // In turn: foreign text, an empty file, the first half only, and 2000 bytes overwritten
    // further in, which leaves the start of the file intact.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return "not a database"; },
        [](std::string) { return ""; },
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(12288, 2000, 2000, 'x'); },
    };
    int generation = 0;
    for (const auto& damage : damages) {
        // A new number each turn proves that the good copy is the latest one and not left from an
        // earlier turn.
        SaveGeneration(++generation);
        const std::string damaged = damage(*ReadFile(path));
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(path) << damaged;

        Store store(folder.Path());
        EXPECT_EQ(store.TakeRecovery(), Store::Recovery::FromGoodCopy) << generation;
        EXPECT_EQ(GenerationOf(store), generation);
        // The suffix counts up, so an earlier damaged file is not overwritten.
        EXPECT_EQ(ReadFile(Indexed(path + ".damaged", generation)), damaged);
    }
    EXPECT_EQ(GenerationOf(Store(folder.Path())), generation);
}

TEST_F(StoreTest, WithoutAGoodCopyADamagedFileMeansAFreshStart) {
    std::ofstream(path) << "not a database";
    Store store(folder.Path());
    EXPECT_EQ(store.TakeRecovery(), Store::Recovery::StartedAnew);
    EXPECT_TRUE(WriteGeneration(store, 1));
    EXPECT_EQ(ReadFile(path + ".damaged1"), "not a database");
}

TEST_F(StoreTest, InAReadOnlyFolderTheSaveLoadsAndChangesWaitForIt) {
    SaveGeneration(1);
    const auto check = [&] {
        // Permissions mean nothing to root.
        constexpr uid_t NOBODY = 65534;
        if (geteuid() == 0) {
            // Ownership has to change before setuid, because the process cannot give files away
            // once it is no longer root.
            for (const auto& entry : fs::directory_iterator(folder.Path()))
                std::ignore = chown(entry.path().c_str(), NOBODY, NOBODY);
            if (chown(folder.Path().c_str(), NOBODY, NOBODY) != 0 || setuid(NOBODY) != 0) return 1;
        }
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        Store store(folder.Path());
        const bool waited = GenerationOf(store) == 1 && !WriteGeneration(store, 2) && store.LastFlushFailed();
        fs::permissions(folder.Path(), fs::perms::owner_all);
        // The same store flushes again without new Set calls, so success means that it kept the
        // refused changes. Exit code 1 stands for a failed change of user, 2 for a failed check.
        return waited && store.Flush() ? 0 : 2;
    };
    // The check runs in a child process, so giving up root there does not affect the tests that
    // follow.
    EXPECT_EXIT(_exit(check()), testing::ExitedWithCode(0), "");
    EXPECT_EQ(GenerationOf(Store(folder.Path())), 2);
}
