#pragma once

#include "platform/base/singleton.h"
#include "platform/scene/node.h"

/// Move mode: while its panel is open, the characters can be dragged. It ends however the panel is closed.
class ChangePosition : public Component, public Singleton<ChangePosition> {
public:
    bool active = false;

    void SetActiveTrue();
    /// Every character back to its first place, and the part-timers to their first order.
    static void OnClickReset();

    void OnHide() override { SetActive(false); }

private:
    void SetActive(bool on);
};

ChangePosition& BuildChangePosition(Node& parent);
