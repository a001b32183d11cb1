/*
 * Plays the part of the game services on top of the local store. Signing in and showing a board
 * are answered later through the mailbox, while a report is compared and stored at once.
 */
#include "services/account/local_profile.h"

#include "platform/base/mailbox.h"
#include "platform/device/device.h"
#include "platform/store/store.h"

namespace {

std::string ScoreKey(const std::string& boardId) {
    return "profileBest_" + boardId;
}

}  // namespace

void LocalProfile::SignIn(const Owner& owner, std::function<void(bool succeeded)> done) {
    const bool succeeded = !Device::Instance().AreServicesCutOff();
    // Guarded for both sides, as the message changes this profile and calls back into the owner.
    Mailbox::Instance().Post(Guard(owner.Guard([this, succeeded, done = std::move(done)] {
        // A failed attempt does not sign out a profile that is signed in already.
        signedIn = signedIn || succeeded;
        done(succeeded);
    })));
}

void LocalProfile::ReportScore(const std::string& boardId, int64_t score) {
    // The -1 lets a first score of 0 be stored; an equal score is not stored again.
    if (!signedIn || BestScore(boardId).value_or(-1) >= score) return;
    Store::Instance().Set(ScoreKey(boardId), static_cast<double>(score));
}

void LocalProfile::ShowLeaderboard(const std::string& boardId) {
    Mailbox::Instance().Post(Guard([this, boardId] { showBoard(boardId); }));
}

std::optional<int64_t> LocalProfile::BestScore(const std::string& boardId) {
    const double best = Store::Instance().GetDouble(ScoreKey(boardId), -1);
    if (best < 0) return std::nullopt;
    return static_cast<int64_t>(best);
}
