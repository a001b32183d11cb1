#pragma once

#include <optional>

#include "platform/games/game_services.h"
#include "platform/scene/component.h"

/// The game services that ship on a desktop: one profile, on this machine. It signs in unless the device is cut off
/// from services, keeps its best score on each board with the player's other keys, and has a board shown by a screen
/// of the game's own.
class LocalProfile : public Component, public GameServices {
public:
    /// Raised in a later frame to show a board; the board screen answers it.
    Event<const std::string&> showBoard;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(const Owner& owner, std::function<void(bool succeeded)> done) override;
    /// Keeps the higher of this and the best so far; the next flush writes it.
    void ReportScore(const std::string& boardId, int64_t score) override;
    void ShowLeaderboard(const std::string& boardId) override;

    /// None before the first report.
    static std::optional<int64_t> BestScore(const std::string& boardId);

private:
    bool signedIn = false;
};
