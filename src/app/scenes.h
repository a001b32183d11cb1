#pragma once

#include "platform/scene/scene.h"

/// The loading scene and the game scene, by their index. With `dev`, the game scene has the cheat panel.
std::vector<Scene::Builder> GameScenes(bool dev);
