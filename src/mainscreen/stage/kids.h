#pragma once

#include "mainscreen/stage/actor.h"
#include "mainscreen/stage/character_dialog.h"

/// The kid, who speaks only when spoken to.
class Kids : public Actor {
public:
    Kids() : Actor({{-300, -130}, {300, 270}}) {}

    void Init() { TakePlace(); }

private:
    void Speak(Vec2 feet) override { CharacterDialog::Instance().ShowKidDialog(feet); }
};
