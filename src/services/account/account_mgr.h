#pragma once

#include <cstdint>

#include "platform/base/singleton.h"
#include "platform/games/game_services.h"
#include "platform/scene/component.h"

class AccountMgr;
class Node;

/// The boards that the game reports to: the dishes cooked and the total given.
enum class eLEADERBOARD { KingOfChefs = 2, donateKing = 3 };

/// Reports the player's scores and opens the boards.
class LeaderBoard {
public:
    /// Below this the donation score is 0; above, it counts in these units.
    static constexpr double DONATE_SCORE_UNIT = 1e16;

    explicit LeaderBoard(AccountMgr& accountMgr) : accountMgr(accountMgr) {}

    /// Closes the donation hall's panel, and nothing else that may be on top of it by now, then reports the
    /// donation score and opens its board.
    void CallDonateLeaderboardWithLogin(Node& donatePanel);
    /// Reports the dishes cooked and opens their board over whatever is open.
    void CallKingOfChefsLeaderboardWithLogin();
    void Send(eLEADERBOARD id);
    static int64_t GetValue(eLEADERBOARD id);

private:
    void SendAndShow(eLEADERBOARD id);

    AccountMgr& accountMgr;
};

/// Checks the network; once it answers, and only while `panel` is still on the popup stack, `open` shows a board, or
/// the player is told that a board needs the player signed in.
void ShowBoardOnceOnline(Component& panel, Action open);

/// The player's account with the game services. At every start it signs in, unless the player left signed out.
class AccountMgr : public Component, public Singleton<AccountMgr> {
public:
    explicit AccountMgr(GameServices& services) : services(services), leaderBoard(*this) {}

    bool IsLogin() const { return services.IsSignedIn(); }
    /// Remembers a success for the next start.
    void Login();
    /// Signs in for an action that needs the player signed in, and runs it after a success. Does nothing at all when
    /// signed in already: callers test `IsLogin` first. The profile has no sign-in window, so `noLoginWin` changes
    /// nothing.
    void Login(Action action, bool noLoginWin);
    LeaderBoard& GetLeaderBoard() { return leaderBoard; }
    GameServices& Services() { return services; }

    void OnFirstFrame() override;

private:
    GameServices& services;
    LeaderBoard leaderBoard;
};

/// The account and the board screen, which goes on the popup stack in `overlays`.
AccountMgr& BuildAccount(Node& overlays);
