#pragma once

#include <array>
#include <vector>

#include "minigames/pccafe/pccafe_game.h"

class Animator;
class Button;
class Text;

/// Thirty sums from one to thirty billion, shuffled over the board, tapped from the smallest up against the clock.
/// Paid in taps' worth by the time taken, twice over for a new best.
class FindCosts : public PcCafeGame {
public:
    static constexpr int btnArrLength = 30;

    std::array<Button*, btnArrLength> btnArr{};
    /// A button's nod as it is tapped in turn.
    std::array<Animator*, btnArrLength> anim_btnArr{};
    /// The number on each button.
    std::vector<int> randNumList;
    Button* btn_start = nullptr;
    Text* txt_count = nullptr;
    Text* txt_timer = nullptr;
    Node* game = nullptr;

    /// The number to tap next; past the last when all are done.
    int currentNum = 1;
    int totalSeconds = 0;

    void CreateGame() override;
    void OnHide() override { RemoveListener(); }

private:
    void DataInit();
    void SetText();
    Routine StartGame();
    Routine Timer();
    void OnTapNumber(int position);
    void GameOver();
    void RemoveListener();
};

/// A number of billions as the player reads it.
std::string BillionLabel(int number);
