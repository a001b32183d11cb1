#pragma once

#include <vector>

#include "minigames/pccafe/pccafe_game.h"
#include "platform/base/geometry.h"

class Button;
class Text;

/// Ten seconds of coins raining down, and a can that follows the finger to catch them. Each coin caught pays a tap's
/// worth, twice over when the count beats the best.
class LeagueOverwatchLegend : public PcCafeGame {
public:
    static constexpr float coinSpeed = 1300;
    static constexpr float gameOverTime = 10;
    static constexpr Ticks spwanTime{150};
    /// Where coins appear, how close the can must come, and where a coin is gone; touches count only below the top.
    static constexpr float SPAWN_Y = 300;
    static constexpr float SPAWN_HALF_WIDTH = 300;
    static constexpr float CATCH_DISTANCE = 60;
    static constexpr float LOST_Y = -600;

    int score = 0;
    float gameTime = 0;
    bool isGameStart = true;
    bool isNewBestScore = false;
    Vec2 touchPos;
    Node* character = nullptr;
    std::vector<Node*> coinArr;
    Button* btn_gameStart = nullptr;
    Button* btn_gameExit = nullptr;
    Text* txt_score = nullptr;
    Text* txt_bestScore = nullptr;
    Text* txt_gameTime = nullptr;
    Text* txt_gameOver = nullptr;

    void CreateGame() override;
    void StopGame() override;
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnTouch(Vec2 pos);
    Routine StartGame();
    void spawnCoin();
    void moveCoin();
    void checkCoin();
    void SetText();
    void GameOver();

    Task spawning;
};
