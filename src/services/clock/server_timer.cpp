/*
 * Keeps the last known date and time, asks for it again just after each midnight, and gives the
 * daily gold-buff ads back when the date has changed. Both the time fetch and the network check go
 * through `Request`, which picks the time server or the local clock. The first good answer runs
 * the waiting handlers, among them the one that starts the daily schedule. A failed answer leaves
 * the time and the waiting handlers as they were.
 */
#include "services/clock/server_timer.h"

#include "core/data_mgr.h"
#include "platform/base/log.h"
#include "platform/base/mailbox.h"
#include "platform/clock/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/lang/languages.h"
#include "platform/scene/scene.h"
#include "ui/popups/popup.h"

namespace {

constexpr size_t MAX_BODY_BYTES = 1024;
constexpr int MAX_TIMEOUT_MILLISECONDS = 60'000;

HttpsRequest TimeRequest(const std::string& host) {
    // To the client, a time-out of 0 would mean none.
    const int timeout = std::clamp(Settings::Get("timeServerTimeoutMs").Int(), 1, MAX_TIMEOUT_MILLISECONDS);
    return {.url = "https://" + host + "/timer.php",
            .timeout = std::chrono::milliseconds(timeout),
            .maxBodyBytes = MAX_BODY_BYTES,
            .trustedCertificates = Settings::Text("timeServerCertificates")};
}

void ReportFailure(const HttpsResponse& response) {
    Log::Info("the time server did not answer: " + response.error);
    // A request may end during the loading scene, which has no popups.
    if (Popup::Exists()) Popup::Instance().ShowDefaultPopup("icon/2708", Tr("MsgNetworkNotConnected"));
}

}  // namespace

void KeepServerTimer() {
    if (!ServerTimer::Exists()) Scene::Instance().Kept().AddChild("serverTimer").Add<ServerTimer>();
}

void ServerTimer::OnFirstFrame() {
    // Waits for the first good answer, because the schedule is counted from `currentTime`.
    finishDateTime.Add(*this, [this] { StartDailySchedule(); });
    StartServerTimer();
}

void ServerTimer::Request(std::function<void(const HttpsResponse&)> done) {
    const std::string& host = Settings::Text("timeServerHost");
    if (!host.empty() && CheckInternetConnection()) return Https::Instance().Get(*this, TimeRequest(host), done);

    HttpsResponse response{.error = "no network"};
    // With no host named, a device whose services are not cut off gets the local time as its
    // answer. A named host without a connection leaves the error in place.
    if (host.empty() && !Device::Instance().AreServicesCutOff()) response = {.body = DateText(Clock::LocalNow())};
    Mailbox::Instance().Post(Guard([done, response] { done(response); }));
}

bool ServerTimer::ReadTime(const std::string& body) {
    const auto time = ParseDate(body);
    if (!time) Log::Info("the time server's answer is no date");
    currentTime = time.value_or(currentTime);
    return time.has_value();
}

void ServerTimer::StartServerTimer() {
    Request([this](const HttpsResponse& response) {
        if (!response.Succeeded()) return ReportFailure(response);
        // The list is emptied before its handlers run, so each runs once, and one that a handler
        // adds waits for the next success.
        if (ReadTime(response.body)) std::exchange(finishDateTime, {})();
    });
}

void ServerTimer::StartDailySchedule() {
    CheckTime();
    // Just after midnight: a check in the day's last second would still be told the old date.
    const DateTime nextDay = DateOf(currentTime) + 24h + 1s;
    // An answer of 15:30:00 gives a first wait of 8 h 30 min 1 s; later checks follow every 24 h.
    Every(nextDay - currentTime, 24h, [this] { CheckServerTimeRepeat(); });
}

void ServerTimer::CheckServerTimeRepeat() {
    Request([this](const HttpsResponse& response) {
        // A failure stays silent here, and the next try comes with the next daily check.
        if (response.Succeeded() && ReadTime(response.body)) CheckTime();
    });
}

void ServerTimer::CheckTime() {
    if (!DataMgr::Exists()) {
        // The records are back once the loading scene is over.
        After(1s, [this] { CheckTime(); });
        return;
    }
    DataMain& main = DataMgr::Instance().main;
    // Any other date counts as a new day, an earlier one too.
    if (DateOf(main.goldBuffPrevTime) == DateOf(currentTime)) return;
    main.goldBuffAdCnt = 0;
    main.goldBuffPrevTime = currentTime;
    main.Save();
}

void ServerTimer::CheckNetwork() {
    if (std::exchange(checkingNetwork, true)) return;
    Request([this](const HttpsResponse& response) {
        // Cleared before the handler runs, so a handler may start a new check.
        checkingNetwork = false;
        if (!response.Succeeded()) return ReportFailure(response);
        if (const Action handler = std::exchange(googleEvent, nullptr)) handler();
    });
}

bool ServerTimer::CheckInternetConnection() {
    return Device::Instance().IsOnline();
}
