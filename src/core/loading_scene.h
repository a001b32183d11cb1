#pragma once

#include "platform/widgets/image.h"

/// Greets the player for a moment, then loads the game scene.
class LoadingScene : public Component {
public:
    Image* progress = nullptr;

    void OnCreate() override;

private:
    static void InitializeAnalytics();
    Routine CallLoad();
};

void BuildLoadingScene(Node& root);
