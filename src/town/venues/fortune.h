#pragma once

#include "town/venues/venue.h"

class Text;

/// Today's fortune, or a suggestion for lunch: one answer a visit, drawn at random and never kept.
class SceneTown_Fortune : public Venue {
public:
    static constexpr double FORTUNE_COST = 50000;
    static constexpr double LUNCH_COST = 100;
    /// Korean has more fortunes than the other languages.
    static constexpr int KOREAN_FORTUNES = 93;
    static constexpr int ANSWERS = 10;

    Button* btn_purchaseFortune = nullptr;
    Button* btn_choiceMenu = nullptr;
    /// The answer's card, which holds its title and its text.
    Node* image_bg = nullptr;
    Text* txt_title = nullptr;
    Text* txt_dialog = nullptr;

    SceneTown_Fortune() : Venue(eTOWN_MENU::fortune, "FortuneDialog0") {}
    void Init() override;
    void SetButton() override;
    void OnShow() override;

private:
    void SetCartoon() override;
    void Answer(double price, std::string_view title, std::string_view stem, int count);

    /// 0 while the player chooses, 1 once the answer is shown.
    int state = 0;
};
