#include "mainscreen/stage/actor.h"

#include "mainscreen/stage/change_position.h"
#include "platform/base/random.h"
#include "ui/input_mgr.h"

void Actor::OnCreate() {
    // Outside move mode a character is no hit target, so that a tap on it still earns money.
    InputMgr::OnTouchScreen.Add(*this, [this](Vec2 point) {
        if (GetNode().IsShown() && GetNode().CanvasRect().Contains(point)) SetDialog();
    });
}

void Actor::TakePlace() {
    startPosition = GetNode().position;
    MoveTo(currentPosition);
}

void Actor::MoveTo(Vec2 point) {
    GetNode().position = currentPosition = range.Clamp(point);
}

void Actor::OnDrag(Vec2 point, Vec2) {
    if (ChangePosition::Instance().active) MoveTo(point);
}

void Actor::SetDialog() {
    if (std::exchange(onDialog, true)) return;
    Speak(GetNode().WorldPosition());
    After(4s, [this] { onDialog = false; });
}

Routine Actor::Chatter() {
    while (true) {
        co_await Wait(Random::Range(10, 15) * 1s);
        SetDialog();
    }
}
