#pragma once

#include "platform/base/singleton.h"
#include "platform/clock/date_time.h"
#include "platform/https/https.h"
#include "platform/scene/component.h"

/// The trusted date and time, and the network check. It outlives every scene.
///
/// It asks the time server when the setting "timeServerHost" names one, and this machine's clock otherwise. Either
/// way the answer comes in a later frame, and a failed request keeps the handlers that wait for it.
class ServerTimer : public Component, public Singleton<ServerTimer> {
public:
    /// As of the last answer: it does not advance by itself.
    DateTime currentTime = MIN_DATE;
    /// Its handlers run once, when `StartServerTimer` next succeeds.
    Event<> finishDateTime;

    bool IsTimeKnown() const { return currentTime != MIN_DATE; }
    /// Fetches the time, and tells the player when that fails.
    void StartServerTimer();

    /// `func` runs once, when a check next succeeds. It takes the place of any handler that is still waiting.
    void AddCheckNetworkEvent(const Owner& owner, Action func) { googleEvent = owner.Guard(std::move(func)); }
    /// Starts a check unless one is running, and tells the player when it fails.
    void CheckNetwork();
    /// Sends no request.
    static bool CheckInternetConnection();

    void OnFirstFrame() override;

private:
    void Request(std::function<void(const HttpsResponse&)> done);
    /// False when the body is no date.
    bool ReadTime(const std::string& body);
    void StartDailySchedule();
    void CheckServerTimeRepeat();
    /// Gives the gold-buff ads back on a new day.
    void CheckTime();

    Action googleEvent;
    bool checkingNetwork = false;
};

/// Puts the server clock on the node that survives scene loads, unless it is there already.
void KeepServerTimer();
