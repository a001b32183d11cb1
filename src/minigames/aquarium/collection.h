#pragma once

#include <array>
#include <string>

#include "core/records/data_fish.h"
#include "ui/base_ui.h"

class Button;
class Image;
class Node;
class Text;

/// The cooking window, pushed over the collection: the recipe and its cook button, then how the cooking went.
class PreventWindowCookingFood : public BaseUI {
public:
    Node* m_MakingWindow = nullptr;
    Node* m_CookingSuccess = nullptr;
    Node* m_CookingFail = nullptr;
    Text* txt_reward = nullptr;
    Text* txt_SellAndReward = nullptr;

    void OpenMakingWindow();
    void OpenCookingSuccess();
    void OpenCookingFail();

    void OnCreate() override;
    void OnHide() override;

private:
    void LocalizationText();
    void ShowOnly(Node* page);
};

/// The fish the player holds, kind by kind, the dishes cooked so far and the gold mana, with the way to the cooking
/// window. Every value is read from the records when the screen opens, and again once a dish is cooked.
class Collection : public BaseUI {
public:
    using Texts = std::array<Text*, DataFish::FishesCount>;
    Texts m_FishCountTxt{};
    Texts m_FishCountTxtofMakingWindow{};
    std::array<Image*, DataFish::FishesCount> m_FishesBG{};
    Text* m_MadeFoodUntilCurrent_txt = nullptr;
    Text* m_MyGoldMana = nullptr;
    PreventWindowCookingFood* m_PreventWindow = nullptr;
    Button* btn_openMakingWindow = nullptr;
    Button* btn_makeFood = nullptr;
    /// Opens the board of dishes cooked, once the network answers.
    Button* btn_ranking = nullptr;

    /// The text, in red once the count has reached what the dish needs.
    static std::string ColorText(std::string origin, int count, int have);

    void Open();
    void OpenMakingWindow();
    void MakeFood();
    void ShowKingOfChefsLeaderBoard();

    void OnCreate() override;
    void OnHide() override;

private:
    /// Runs once the network check succeeds, while the collection is still open; the board goes over it.
    void ShowLeaderBoardEvent();
    void Refresh();
    void SetFishesBGColor();
    void SetCountText();
    void SetMadeFoodText();
};
