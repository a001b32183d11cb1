#pragma once

#include <array>

#include "town/venues/venue.h"

class Animator;
class Image;
class MartialTest;
class Text;

/// The gym where the beggar trains: one attendance a visit, a pose or practice on most days, and the belt test on
/// every tenth attendance until the last rank. A pose may win one of the gym's items.
class SceneTown_MartialGym : public Venue {
public:
    static constexpr int TEST_EVERY = 10;
    static constexpr int LAST_TEST_BELT = 23;
    static constexpr int ITEM_ODDS = 3;
    static constexpr int POSES = 2;

    std::array<Button*, POSES> btn_Arr{};
    Button* btn_getItem = nullptr;
    Button* btn_test = nullptr;
    Button* btn_training = nullptr;
    Button* btn_giveup = nullptr;
    /// The beggar in his training suit, who stands, or holds the pose chosen, with the belt he has earned.
    Node* image_character = nullptr;
    Animator* characterAnim = nullptr;
    Image* image_belt = nullptr;
    /// One child per belt colour, and after them the rank plate with its text.
    Node* beltCollectionParent = nullptr;
    Text* txt_rank = nullptr;
    Text* txt_attendence = nullptr;
    Node* martialGymParent = nullptr;
    Text* txt_attendNum = nullptr;
    Text* txt_remainNum = nullptr;
    MartialTest* martialTest = nullptr;

    SceneTown_MartialGym() : Venue(eTOWN_MENU::martialGym, "TaekwondoDialog") {}
    void Init() override;
    void SetText() override;
    void SetButton() override;
    void ShowMenu() override;
    void OnShow() override;
    void OnHide() override;

    /// The test is offered instead of the poses on every tenth attendance, while a belt is left to win.
    static bool IsTestDay(int attendance, int belt);

private:
    void SetCartoon() override;
    void Choose(int pose);
    void StartGame(bool test);
    void CheckCollection();
    void SetActiveButtonForEnter();
    void ShowPose();
    void GetNewItem();

    /// 0 before the visit, 1 while the choice is offered, 2 when it is made, 3 while the item is handed over.
    int currentState = 0;
    int pressButtonIndex = 0;
};
