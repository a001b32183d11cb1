#pragma once

#include <vector>

#include "platform/draw/sprite.h"
#include "platform/physics/physics.h"

class SsahUI;

/// What the stacking game makes its things from: a picture, its size, and the shapes that fit it, in its own space.
struct SsahTemplate {
    Sprite art;
    Vec2 size;
    std::vector<Shape> shapes;
};

/// The things to stack.
class SsahSprite : public Component {
public:
    std::vector<SsahTemplate> templates;
};

/// An orthographic view of the game's world: it films `size` world units either side of `position` vertically, by
/// moving and scaling the world node beneath it.
class SsahCamera : public Component {
public:
    static constexpr float START_SIZE = 20;

    Node* world = nullptr;
    Vec2 position;
    float size = START_SIZE;

    /// Puts the world where the view says.
    void Apply();
    /// The world point under a point of the canvas, and the canvas point over a world point.
    Vec2 ToWorld(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 world) const;
};

/// The stacking game: a thing hangs over the pile, the player drags it sideways, turns it and drops it; once all rests
/// the count goes up and the next one hangs, the camera rising as the pile grows. The first thing to fall below the
/// death line ends the game, and a count above the best is the new best. It pays nothing, leaves the mini-game flag
/// alone, and reads the pointer itself every frame.
class SsahSsahSsah : public Component {
public:
    static constexpr float DEATH_LINE = -10;
    static constexpr float TURN_STEP = -30;
    /// How far either side of the middle a thing may be dragged.
    static constexpr float DRAG_LIMIT = 12;
    /// A move longer than this in one frame is a slip, and is ignored.
    static constexpr float DRAG_SLIP = 5;
    static constexpr float SCALE = 2.5f;

    /// The hanging thing, or none.
    Node* curObject = nullptr;
    SsahSprite* m_Sprite = nullptr;
    SsahUI* m_UI = nullptr;
    bool isGameStart = false;
    /// The bodies of this game's things, the hanging one too, oldest first.
    std::vector<Body*> objects;
    bool isNewObjectDown = false;
    bool isStopAll = false;
    int score = 0;
    float deathLine = DEATH_LINE;
    float topHeight = 0;
    SsahCamera* ssahCamera = nullptr;
    /// Where the things are made; a physics world.
    Node* world = nullptr;

    void SingleStart();
    /// Takes every thing away and puts the camera back; the game stops.
    void GameReset();
    void ObjectRotate();
    void ObjectDown();

    void OnShow() override { score = 0; }
    void Update() override;

private:
    void CameraUpAndAddObject(int index);
    void AddObject(int index);
    void CheckHeight();
    void CheckAllObjectStop();
    void StopCheckAndAddObject();
    void GetInput();
    void CheckGameOver();
    void GameOver();
    bool CheckBest() const;
    Routine CameraRaise(int index);
    Routine ZoomOut();
    int RandomTemplate() const;
    bool CanHandle() const { return curObject && !isNewObjectDown; }

    Vec2 PrevPos;
    Vec2 CurPos;
    Task m_CameraZoomCor;
    int made = 0;
};
