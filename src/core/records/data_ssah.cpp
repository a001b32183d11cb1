/*
 * Stores the stacking game's results and its play lock, each under a key of its own.
 */
#include "core/records/data_ssah.h"

#include "platform/clock/clock.h"

void DataSsah::Save() {
    SaveInt("SingleBestScore", SingleBestScore);
    SaveInt("MultiTotalRecord", MultiTotalRecord);
    SaveInt("MultiWin", MultiWin);
    SaveInt("MultiLose", MultiLose);
    SaveBool("isPlayLock", isPlayLock);
    SaveDate("TimeofLock", TimeofLock);
}

void DataSsah::Load() {
    SingleBestScore = LoadInt("SingleBestScore", 0, COUNT_BOUNDS);
    MultiTotalRecord = LoadInt("MultiTotalRecord", 0, COUNT_BOUNDS);
    MultiWin = LoadInt("MultiWin", 0, COUNT_BOUNDS);
    MultiLose = LoadInt("MultiLose", 0, COUNT_BOUNDS);
    isPlayLock = LoadBool("isPlayLock", false);
    TimeofLock = LoadDate("TimeofLock", Clock::SteadyNow());
}

// Replaces the old best without comparing the two, so the caller must know that the score is
// higher. The other results are not written.
void DataSsah::SetBestScore(int bestscore) {
    SingleBestScore = bestscore;
    SaveInt("SingleBestScore", SingleBestScore);
}
