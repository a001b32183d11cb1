#pragma once

#include <array>
#include <vector>

#include "minigames/pccafe/pccafe_game.h"
#include "platform/draw/sprite.h"

class Animator;
class Button;
class Image;
class Text;

/// Fifty books, twenty with a coin inside, shown for a blink; then twenty books may be opened. Paid by the coins found,
/// twice over for a new best.
class FindCoins : public PcCafeGame {
public:
    static constexpr int bookLength = 50;
    static constexpr int LIMIT_COUNT = 20;
    static constexpr int LOOKS = 5;

    std::array<Sprite, LOOKS> closedLooks{};
    Sprite coinBook;
    Sprite emptyBook;
    std::array<Button*, bookLength> btn_bookArr{};
    std::array<Image*, bookLength> image_bookArr{};
    /// A book's opening, played as it is tapped.
    std::array<Animator*, bookLength> anim_bookArr{};
    /// The books that hide a coin.
    std::vector<int> randNumList;
    Button* btn_start = nullptr;
    Text* txt_count = nullptr;
    Node* game = nullptr;

    int findCount = 0;
    int currentCount = 0;

    void CreateGame() override;
    void OnHide() override { RemoveListener(); }

private:
    void DataInit();
    void DealLooks();
    void SetText();
    Routine StartGame();
    void OnTapBook(int position);
    double RewardCheck() const;
    void GameOver();
    void RemoveListener();
};
