#pragma once

#include <array>
#include <vector>

#include "minigames/pccafe/pccafe_game.h"
#include "platform/draw/sprite.h"

class Animator;
class Button;
class Image;
class Text;

/// What lies under one card's cover.
class MatchGameCard : public Component {
public:
    /// 0 in play, 1 matched.
    int state = 0;
    /// The pair the card belongs to.
    int id = 0;
};

/// Eighteen pairs face down; two turned at a time, a pair that matches stays open, and the clock runs until all do.
/// Paid in taps' worth by the time taken, twice over for a new best.
class MatchGame : public PcCafeGame {
public:
    static constexpr int cardLength = 36;
    static constexpr int PAIRS = cardLength / 2;

    /// The back, then the face of each pair.
    std::array<Sprite, PAIRS + 1> spriteArr{};
    std::array<Image*, cardLength> image_cardArr{};
    /// A card counts as face down while its cover shows.
    std::array<Button*, cardLength> btn_fakeCardArr{};
    std::array<MatchGameCard*, cardLength> srt_fakeCardArr{};
    /// The face's turn, played as its cover lifts.
    std::array<Animator*, cardLength> anim_faceArr{};
    std::vector<int> cardIDList;
    std::vector<int> numberList;
    Button* btn_start = nullptr;
    Text* txt_count = nullptr;
    Text* txt_timer = nullptr;
    Node* game = nullptr;

    int matchCount = 0;
    int currentTime = 0;
    /// The first card of the pair under way, or -1.
    int prevCard = -1;
    int currentCard = 0;
    /// A pair that does not match is showing, and the cards take no taps.
    bool onOpenCard = false;

    void CreateGame() override;
    void OnHide() override { RemoveListener(); }

private:
    void DataInit();
    void SuffleCard();
    void SetText();
    Routine StartGame();
    Routine Timer();
    Routine SecondsTimer(int a, int b);
    void OnTapCard(int position);
    void GameOver();
    void RemoveListener();
};
