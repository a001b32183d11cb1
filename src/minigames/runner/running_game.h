#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

class Animator;
class Body;
class Button;
class Image;
class Text;

/// The park's runner: Pellwick runs in place while hurdles come from the right, ever faster, and one button makes him
/// jump. The distance is the score, and the first hurdle he touches ends the run. The run pays the distance times the
/// money per tap, twice over for a new best; a distance equal to the best counts as one.
///
/// The mini-game flag is set from `CreateGame` until `ExitGame`. Hurdles are a fixed pool, shown and hidden; those
/// left on the course by a run go on from where they stopped once the next run starts.
class RunningGame : public Component {
public:
    static constexpr float START_SPEED = 350;
    /// Added to the speed every physics step.
    static constexpr float SPEED_STEP = 0.2f;
    /// Metres of score per unit of travel.
    static constexpr float METRES_PER_UNIT = 0.005f;
    /// A hurdle left of this has gone by for good.
    static constexpr float GONE_X = -400;
    /// A hurdle this far along is in his way: from his x less this, up to his x.
    static constexpr float REACH_X = 50;
    /// He clears a hurdle once his feet are this high above its foot.
    static constexpr float CLEAR_Y = 120;
    /// Along his up direction; with his mass and the world's gravity it lifts him about two hurdles high.
    static constexpr float JUMP_FORCE = 57'000;

    float score = 0;
    float moveSpeed = START_SPEED;
    bool isGameOver = true;
    bool isJump = false;
    bool isNewBestScore = false;
    /// Its state "Run", and its triggers "isJump" and "isFail"; the jump clip's event "JumpFalse" ends a jump.
    Animator* characterAnim = nullptr;
    Node* character = nullptr;
    Button* btn_gameStart = nullptr;
    Button* btn_gameRestart = nullptr;
    Button* btn_gameExit = nullptr;
    Text* txt_score = nullptr;
    Text* txt_bestScore = nullptr;
    Text* txt_newBest = nullptr;
    /// The ground, which scrolls under him.
    Image* bg = nullptr;
    Body* rigidBody = nullptr;
    /// Oldest first.
    std::vector<Node*> hurdleList;
    std::vector<Node*> hurdlePool;
    /// Where a hurdle stands when none is on the course; the hurdles are its children.
    Node* hurdlePoolParent = nullptr;
    int currentHurdleNum = 0;
    Node* obj_btn_Jump = nullptr;

    /// Hides the hurdles and wires the buttons; the park runs it once.
    void Init();
    /// Shows the runner ready to start, with the music paused and the mini-game flag set.
    void CreateGame();
    /// Nothing while a jump is under way.
    void Jump();
    void JumpFalse() { isJump = false; }
    /// Hides the runner and gives back the town's music; the flag is cleared.
    void ExitGame();

    void Update() override;
    void FixedUpdate() override;

    /// Whether a hurdle at `hurdle` is in the way of his feet at `figure`, both in the course's space.
    static bool Touches(Vec2 hurdle, Vec2 figure);
    /// Moves the hurdles left by `dx` and takes those that have gone by off the list, hidden.
    /// Returns how many went.
    static int MoveHurdles(std::vector<Node*>& hurdles, float dx);

private:
    void StartRun();
    void Restart();
    Routine SpawnHurdles();
    void SpawnHurdle();
    /// Only the oldest hurdle can end the run.
    void CheckCollision();
    void GameOver();
    void ShowBestScore();
};
