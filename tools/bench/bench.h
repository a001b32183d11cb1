#pragma once

#include <benchmark/benchmark.h>

#include "playtest/player.h"

double MillisecondsOf(const Action& action);

/// Runs the two in turn, so that both meet the same machine, and reports each one's milliseconds and their ratio.
void CompareWithBare(benchmark::State& state, const Action& ours, const Action& bare);

/// The game's own work in a frame: all but handing the picture to the rasteriser. `eachFrame` can supply input.
void MeasureOwnWork(benchmark::State& state, Player& player, const Action& eachFrame = {});

/// Whole frames, each against the bare SDL loop drawing the same picture: the renderer handed the frame's list again.
void WholeFrameAgainstBareSdl(benchmark::State& state, Player& player, const Action& eachFrame = {});

/// A database set up as the store's is, and written to with nothing in between.
class BareSqlite {
public:
    explicit BareSqlite(int rows);
    ~BareSqlite();

    /// Changes this many rows, spread over the table, in one transaction.
    void Commit(int count);

private:
    TempFolder folder;
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    int rows;
    int value = 0;
};
