#pragma once

#include <array>

#include "core/records/data_attendance.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

struct AttendanceReward {
    int mana = 0;
    int goldmana = 0;
};

/// The popup in which seven days' rewards are claimed in order, one a day. A missed day starts the week again.
class AttendanceRecord : public Component {
public:
    enum class DayState { ahead, due, claimed };

    static constexpr std::array<AttendanceReward, DataAttendance::DAY_COUNT> REWARDS{
        {{5, 0}, {0, 1}, {5, 0}, {0, 1}, {5, 0}, {0, 1}, {10, 3}}};
    /// What the attendance pass multiplies every reward by.
    static constexpr int PASS_FACTOR = 3;

    struct Day {
        Button* button = nullptr;
        /// The pass's mark.
        Node* img_double = nullptr;
        /// Gives the day's card the look of its state.
        std::function<void(DayState)> show;
    };

    std::array<Day, DataAttendance::DAY_COUNT> btn_arr;
    Text* txt_goldMana = nullptr;
    Text* txt_mana = nullptr;
    Text* txt_hint = nullptr;
    /// Raised with the day that has just been claimed.
    Event<int> onClaimed;

    void Init();
    void PurchasedAttendance(bool isActive);
    /// Opens the popup. The server clock has just answered.
    void Connected();

private:
    static void CheckDays();
    static DayState StateOf(int index);
    void GetReward(int index);
    void SetButtonIcon();
    void SetText();
};

AttendanceRecord& BuildAttendanceRecord(Node& overlays);
