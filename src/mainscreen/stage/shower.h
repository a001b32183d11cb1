#pragma once

#include "platform/draw/sprite.h"
#include "platform/scene/node.h"

struct ShowerSpec {
    Vec2 at;
    Vec2 size;
    /// The pieces take these in turn.
    std::vector<Sprite> art;
    int count = 24;
    float pieceSize = 32;
    /// In units a second; a negative one rises.
    float speed = 200;
};

/// Small pictures that keep falling through a box, for as long as it is shown. They are only ever moved, which is
/// what draws quickest, and they leave the game's random sequence alone.
Node& BuildShower(Node& parent, std::string name, const ShowerSpec& spec);
Node& BuildConfetti(Node& parent, Vec2 at, Vec2 size, float speed);
