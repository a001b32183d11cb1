#pragma once

#include "platform/scene/node.h"

/// Base of every screen, tab and building panel. Its owner calls `Init`, `SetButton` and `SetText` once the state has
/// loaded, whether or not it is shown.
class BaseUI : public Component {
public:
    virtual void Init() {}
    virtual void SetText() {}
    virtual void SetButton() {}
    virtual void SetUpgradableMark() {}
    /// Pops the top of the stack, whatever that is.
    virtual void RemovePopup();
};
