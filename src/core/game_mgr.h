#pragma once

#include "platform/base/singleton.h"
#include "platform/scene/component.h"

inline constexpr int LOADING_SCENE = 0;
inline constexpr int GAME_SCENE = 1;

/// Starts the managers in their order each time the game scene loads.
class GameMgr : public Component, public Singleton<GameMgr> {
public:
    void Init();
    void Execute();
};

/// The frame driver. It sits on the game scene's root, so it is created before everything else.
class GameFrameWork : public Component {
public:
    void OnCreate() override { GameMgr::Instance().Init(); }
    void OnFirstFrame() override;
    void Update() override { GameMgr::Instance().Execute(); }
};
