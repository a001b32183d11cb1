#pragma once

#include "platform/scene/routine.h"
#include "ui/base_ui.h"

class Button;
class Text;

/// The night, which covers the map. It lasts a minute and a half of real time on the steady clock, wherever the player
/// is meanwhile; 1 mana or an ad ends it sooner. Each night ends in one waking, however many ways try to end it.
class SceneTown_Sleep : public BaseUI {
public:
    static constexpr double SLEEP_TIME_SECONDS = 90;

    Text* txt_sleepTime = nullptr;
    Button* btn_wakeUpWithAds = nullptr;
    Button* btn_wakeUpWithMana = nullptr;

    void SetButton() override;
    void SetText() override;

    /// Starts the night, or goes on with the one that has begun.
    void SetSleep();
    /// Wakes the town when the night is over.
    void CheckSleepTime();
    /// Ends the night, if there is one.
    void WakeUp();
    /// Ends the town day at whatever hour it is: the next one begins at 8:00.
    void StartNextDay();
    /// The reward of the wake-up ad.
    void finishedAds() { WakeUp(); }

    void OnShow() override;

private:
    /// Seconds.
    double RemainSleepTime() const;
    Routine DecreaseSleepTime();
    void WakeUpWithMana();
    static void AddFarmTime();

    Task countdown;
};

SceneTown_Sleep& BuildSleepPanel(Node& parent);
