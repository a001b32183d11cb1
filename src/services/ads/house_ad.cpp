/*
 * Plays a short spot in place of a real ad and reports its progress as an ad network does. Results
 * go through the mailbox, so callers hear of them after the call has returned. A spot must be
 * loaded first, and each load allows one showing.
 */
#include "services/ads/house_ad.h"

#include "platform/base/mailbox.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

void HouseAd::Post(const Event<>& event) {
    Mailbox::Instance().Post(Guard([&event] { event(); }));
}

void HouseAd::Initialize(const std::string&) {
    Post(initialized);
}

void HouseAd::Load(const std::string&) {
    Mailbox::Instance().Post(Guard([this] {
        ready = !Device::Instance().AreServicesCutOff();
        ready ? loaded() : loadFailed();
    }));
}

void HouseAd::Show(const std::string&) {
    // An ad that is not ready fails before `failNextDisplay` is read, so the flag still waits for
    // a later showing.
    if (!std::exchange(ready, false) || std::exchange(failNextDisplay, false)) return Post(displayFailed);
    onOpening();
    GetNode().Show();
    Post(displayed);
    Start(Play());
}

Routine HouseAd::Play() {
    for (Ticks left = LENGTH; left > 0s; left -= FRAME) {
        // With 2 s of the 5 s left, the gauge stands at 0.6.
        progress->fill = 1 - static_cast<float>(ToSeconds(left) / ToSeconds(LENGTH));
        txt_secondsLeft->Set(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
        co_await NextFrame();
    }
    Post(revenuePaid);
    Post(rewardReceived);
    Close();
}

void HouseAd::Close() {
    GetNode().Hide();
    Post(hidden);
}

void HouseAd::Update() {
    if (Input::Instance().WentDown(Key::Back)) Close();
}
