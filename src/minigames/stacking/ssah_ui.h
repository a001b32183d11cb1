#pragma once

#include "platform/scene/component.h"

class Button;
class SceneTown_Ssah;
class SsahSsahSsah;
class Text;

/// The stacking game's heads-up and its result panel, with the turn, drop, leave and replay buttons.
/// A replay costs one mana or one rewarded ad, and starts the game again through the hall's play control.
class SsahUI : public Component {
public:
    static constexpr int RETRY_MANA = 1;

    SceneTown_Ssah* _sceneTownSsah = nullptr;
    Node* _gameUI = nullptr;
    Node* result = nullptr;
    /// The new-best mark, and the pile that stands in its place otherwise.
    Node* img_BestScore = nullptr;
    Node* img_pile = nullptr;
    Text* txt_score = nullptr;
    Text* txt_bestScore = nullptr;
    Text* txt_resultScore = nullptr;
    Text* txt_resultBestScore = nullptr;
    SsahSsahSsah* ssahGame = nullptr;
    Button* btn_rotate = nullptr;
    Button* btn_down = nullptr;
    Button* btn_retryWithMana = nullptr;
    Button* btn_retryWithAds = nullptr;

    /// Wires the buttons and the ad's reward.
    void Init();
    void GameStart();
    void SetScore(int score);
    void GameOver(bool isBest, int _score);
    /// The reward of the placement `town_ssah`.
    void FinishedAdsOfSinglePlay();

private:
    void RetryWithMana();
    void Replay();
};
