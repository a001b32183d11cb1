#pragma once

#include "platform/animation/animator.h"

/// The coins that fly from each tap: a ring that is made once and used in turn.
class CoinSpawner : public Component {
public:
    static constexpr int MAXCOUNT = 100;

    /// Makes one hidden coin, whose animation raises an event at its end.
    std::function<Animator&(Node& spawner)> makeCoin;
    /// Where an automatic tap's coin appears.
    Vec2 _spawnPos;

    /// Builds the ring, unless the effect is switched off.
    void InfoSetting();
    void PullObj(Vec2 point);
    void PullObj() { PullObj(_spawnPos); }

private:
    std::vector<Node*> _objs;
    size_t _currentIndex = 0;
};
