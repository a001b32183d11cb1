#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

class Animator;
class Button;
class Image;
class Text;

/// A board that slides towards the strike line; child 0 shows it whole, child 1 broken.
class Target : public Component {
public:
    bool isBroken = false;
    /// Half of it either side of its centre is the strike zone.
    float width = 0;

    void NewTarget();
    void DoBreak();
};

/// The gym's timing game: boards slide in from the left, and a touch strikes the one over the line. Breaking the goal
/// number in a row passes. The belt test raises the belt and pays mana; practice only counts as an attendance.
///
/// The mini-game flag stays set from the set-up until the player leaves, so that a strike after the end still lands
/// on the board over the line rather than on the town.
class MartialTest : public Component {
public:
    static constexpr int BELTS = 8;
    static constexpr float clearPointX = 160;
    /// A board past this has got by.
    static constexpr float PAST_X = 340;
    /// Touches do nothing until the board to strike is past this.
    static constexpr float READY_X = -350;
    static constexpr int maxTarget = 2;
    static constexpr int REWARD_MANA = 3;

    /// The belt, by level; every level from 7 up wears the last.
    std::array<Sprite, BELTS> beltSpriteArr{};
    Sprite failSprite;

    Node* character = nullptr;
    /// Its "Attack" and "GameOver" triggers.
    Animator* characterAnim = nullptr;
    Image* image_characterBelt = nullptr;
    Node* targetPool = nullptr;
    std::vector<Target*> targetArr;
    Button* btn_gameStart = nullptr;
    Button* btn_gameExit = nullptr;
    Button* btn_restartWithMana = nullptr;
    Button* btn_restartWithAds = nullptr;
    Text* txt_score = nullptr;
    Text* txt_success = nullptr;
    Text* txt_goalScore = nullptr;
    Text* txt_title = nullptr;
    Text* txt_infoGoal = nullptr;
    Image* image_belt = nullptr;

    void Init();
    /// The belt test for the next level.
    void CreateGame();
    void CreateTrainingGame();
    /// Closes the game without paying, back to the town's music; the flag is cleared.
    void ExitGame();

    void OnShow() override;
    void OnHide() override;

    int Score() const { return score; }
    int GoalScore() const { return goalScore; }
    float TargetSpeed() const { return targetSpeed; }
    bool IsTraining() const { return isTraining; }

    /// What the player sees a level called.
    static std::string BeltName(int level);
    /// The belt of that level; every level from 7 up wears the last.
    Sprite BeltPicture(int level) const;

private:
    /// What the test and practice share: the goal, the belt worn, and a fresh board.
    void SetUp(int belt);
    void OnTouch();
    Routine StartGame();
    Routine spawnTarget();
    void PlaceTarget(Target& target);
    void moveTarget();
    void checkTarget();
    void FindNextTarget();
    void SetText();
    void GameOver();
    void RestartWithMana();
    void finishedAds();
    void StopAll();

    int score = 0;
    float targetSpeed = 100;
    bool isFirstTarget = true;
    bool isGameOver = true;
    bool isAttacking = false;
    bool isTraining = false;
    bool isPlayOnce = false;
    int goalScore = 2;
    int curTargetNum = 0;
    Target* currentTarget = nullptr;
    Target* lastTarget = nullptr;
    Task finishAttack;
    Task gameOver;
};
