#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

class Text;

/// The replay wait of one of the parking lot's games, counted from the stamp written when the player left it. It
/// counts only while its node is shown, and settles again from the stamp each time it is shown.
class Cooltime : public Component {
public:
    static constexpr float COOL_SECONDS = 180;

    // On the game's button, shown only while the wait runs.
    Text* txt_timer = nullptr;
    Node* m_lock = nullptr;
    Node* m_clock = nullptr;
    /// In the remaining-time popup.
    Text* txt_timer_popup = nullptr;
    /// The stored stamp; empty, or a text that does not read as a date, means no wait.
    std::function<std::string()> stamp;
    /// When the countdown reaches its end while shown.
    std::function<void()> onReady;

    /// Seconds left.
    float CheckTime = 0;
    /// True when there is no wait and the game may be entered.
    bool cooltimeSet = true;

    /// Settles from the stamp, and counts down if a wait is left.
    void GameOn();
    /// Ends the wait at once.
    void Clear();

private:
    Routine Countdown();
    void Draw() const;
    void ShowWaiting(bool waiting);

    Task countdown;
};

/// Now, as the lot's stamps write it.
std::string CooltimeStamp();
