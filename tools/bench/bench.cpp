/*
 * Holds the timing loops shared by the benchmarks, and a plain SQLite table to compare the game's
 * saves with. A comparison runs both sides in every iteration and reports averages and a ratio;
 * the other loop leaves the timing to the benchmark library.
 */
#include "bench/bench.h"

#include <SDL.h>
#include <sqlite3.h>

#include "platform/base/strings.h"

double MillisecondsOf(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return ToSeconds(std::chrono::steady_clock::now() - start) * 1000;
}

void CompareWithBare(benchmark::State& state, const Action& ours, const Action& bare) {
    double oursTotal = 0, bareTotal = 0;
    // One untimed run keeps first-time costs out, and for whole frames it leaves the list that the
    // bare side submits.
    ours();
    for (auto _ : state) {
        oursTotal += MillisecondsOf(ours);
        bareTotal += MillisecondsOf(bare);
    }
    state.counters["ours_ms"] = {oursTotal, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
    // A ratio of totals: 30 ms against 20 ms gives 1.5.
    state.counters["ratio"] = oursTotal / bareTotal;
}

void MeasureOwnWork(benchmark::State& state, Player& player, const Action& eachFrame) {
    Painter& painter = player.Screen().GetPainter();
    painter.Compose(Scene::Instance());
    for (auto _ : state) {
        if (eachFrame) eachFrame();
        player.Wait(FRAME);
        painter.Compose(Scene::Instance());
    }
    state.counters["quads"] = static_cast<double>(painter.QuadCount());
}

void WholeFrameAgainstBareSdl(benchmark::State& state, Player& player, const Action& eachFrame) {
    Offscreen& screen = player.Screen();
    const auto ours = [&] {
        if (eachFrame) eachFrame();
        player.Wait(FRAME);
        screen.Draw(Scene::Instance());
    };
    const auto bare = [&] {
        // Submits the list that the frame drawn just before has left in the painter.
        screen.GetPainter().Submit();
        SDL_RenderFlush(screen.Renderer());
    };
    CompareWithBare(state, ours, bare);
}

BareSqlite::BareSqlite(int rows) : rows(rows) {
    sqlite3_open((folder / "bare.db").c_str(), &db);
    sqlite3_exec(
        db,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE t(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "REPLACE INTO t VALUES(?, ?)", -1, &put, nullptr);
    Commit(rows);
}

BareSqlite::~BareSqlite() {
    // The statement goes first, since SQLite will not close a connection that still has one.
    sqlite3_finalize(put);
    sqlite3_close(db);
}

void BareSqlite::Commit(int count) {
    ++value;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        // The name is a temporary, so SQLite must copy it. With 1000 rows and a count of 10, the
        // rows are 0, 100, 200 and so on.
        sqlite3_bind_text(put, 1, Indexed("storedValue", i * rows / count).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, value);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}
