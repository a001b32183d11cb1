#pragma once

#include <array>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

class Animator;
class Image;

// The animals and vehicles of the town's map. Each begins its little scene afresh whenever the map is shown, with a
// new chance to appear and a new delay, and is put back when the map is hidden. None of them touches the game's state.

/// Drawn afresh at every show: half of the time an actor stays away.
bool Appears();
/// How long an actor that appears waits before it does.
Ticks Delay();
/// In the rain the animals and the launch stay away.
bool Raining();

/// A straight stretch, walked in steps of a share of its length.
struct Leg {
    Vec2 from;
    Vec2 to;
    float step;
    float tolerance = 2;
    float t = 0;

    /// One step; true once the end is reached, where it leaves the node exactly.
    bool Advance(Node& node);
};

class Mole : public Component {
public:
    enum class MoleState { touch, non_touch, Ready };

    MoleState m_State = MoleState::non_touch;
    Animator* m_ChildAnimator = nullptr;

    void SetTouch(int touch);
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine ComeInAndOut();
};

class Rabbit : public Component {
public:
    enum class RabbitState { Walk, Carrot };

    Animator* m_Animator = nullptr;
    RabbitState m_State = RabbitState::Walk;

    void RabbitComeIn();
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine ComeOut();
    Routine ComeIn();
};

class Cat : public Component {
public:
    enum class CatState { Walk, Lick, Mew, Stretch, Jump };

    Animator* m_ChildAnimator = nullptr;
    CatState m_State = CatState::Walk;

    void ChangeState(CatState state);
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine Move();
};

class Dog : public Component {
public:
    enum class DogState { Walk, Bark };

    Node* m_ChildRectTransform = nullptr;
    Animator* m_ChildAnimator = nullptr;
    DogState m_State = DogState::Walk;

    void bark();
    void ChangeState(DogState state);
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine MoveReady();
    Routine Course(int course);
    Routine RandBark();

    Task m_BarkCor;
};

class Plane : public Component {
public:
    Node* m_Plane_non_Wheel = nullptr;
    Node* m_Plane_Wheel = nullptr;

    void OnShow() override;

private:
    Routine Course();
    void ShowWheels(bool down) const;
};

class SpaceCraft : public Component {
public:
    Animator* m_Animator = nullptr;
    Node* m_Fire = nullptr;
    Node* m_Torso = nullptr;
    Node* m_Doctor = nullptr;

    void SoundPlay(int order);
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine PlayAnimation();
    Vec2 Pos;
};

class CloudMove : public Component {
public:
    void OnShow() override;
    void OnHide() override { GetNode().position = StartPos; }

private:
    Routine Move();
    Vec2 StartPos;
};

/// Its scene is told in the language of the player.
class ParkAnimation : public Component {
public:
    Animator* m_Animator = nullptr;

    void OnShow() override;
};

/// What lies on the ground, beneath the buildings.
void BuildAmbientBehind(Node& map);
/// What passes in front of them.
void BuildAmbientAhead(Node& map);
