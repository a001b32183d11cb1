#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

/// One listed game. The first visit pays its mana once, and marks it opened for good.
struct GameButton {
    /// Never pays, and never counts as unopened.
    bool _isSkip = false;
    /// Its id in the store; the page is the store's prefix followed by it.
    std::string _gameID_AOS;
    /// Where its opened mark is kept: 0 to 6, the marks that the cloud snapshot carries.
    int _myIndex = 0;
    int _manaCnt = 0;
    /// Shown while unopened.
    Node* _getManaText = nullptr;
    /// Shown once opened or skipped.
    Node* _goToGameButton = nullptr;

    /// Beside the records: 1 once opened.
    static std::string MarkKey(int index);
    /// Whether the first visit still pays.
    bool GetState() const;
    void SetButton() const;
    void OnClickGoToGame() const;
    /// The page that it opens in the current language; empty when the settings give it none.
    std::string Page() const;
};

/// Other games worth a look, opened from the settings. Its badges are lit while any entry is unopened.
class MoreGamesPopup : public Component {
public:
    /// At most this many entries, so that every mark travels with the cloud snapshot.
    static constexpr int MARKS = 7;

    std::vector<GameButton> gameButtons;
    /// Shown or hidden all together.
    std::vector<Node*> markImages;

    void OnClickGameButton(int i);
    /// The one game whose page has a button of its own; it pays nothing.
    static void OnClickGoToThornvaleGame();
    void SetMarkOnOff();
    bool GetIsMarkOn() const;

    void OnShow() override;
};

/// The popup, in `overlays`, with one entry for each listed game that has a page. Hidden at first.
MoreGamesPopup& BuildMoreGamesPopup(Node& overlays);
