/*
 * Fills the progress bar in four timed steps and then loads the game scene. The bar measures the
 * waiting alone: 4 waits of 40 ms, at least 160 ms in all.
 */
#include "core/loading_scene.h"

#include "core/game_mgr.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/scene.h"

namespace {

constexpr int WAIT_COUNT = 4;

}  // namespace

void LoadingScene::OnCreate() {
    InitializeAnalytics();
    Start(CallLoad());
}

void LoadingScene::InitializeAnalytics() {
    Analytics::SetCollectionEnabled(true);
}

Routine LoadingScene::CallLoad() {
    for (int done = 1; done <= WAIT_COUNT; ++done) {
        co_await Wait(40ms);
        // Counting from 1 ends the bar at exactly full: 0.25, 0.5, 0.75, 1. The cast prevents a
        // whole-number division.
        progress->fill = static_cast<float>(done) / WAIT_COUNT;
    }
    Scene::Instance().Load(GAME_SCENE);
}
