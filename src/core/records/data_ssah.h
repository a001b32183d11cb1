#pragma once

#include "core/base_data.h"

/// The stacking game's results.
class DataSsah : public BaseData {
public:
    int SingleBestScore = 0;
    /// Matches played, won and lost.
    int MultiTotalRecord = 0;
    int MultiWin = 0;
    int MultiLose = 0;
    bool isPlayLock = false;
    DateTime TimeofLock;

    void Save() override;
    void Load() override;

    /// Keeps a new best score and writes it at once.
    void SetBestScore(int bestscore);
};
