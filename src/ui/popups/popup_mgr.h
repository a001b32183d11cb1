#pragma once

#include "platform/base/singleton.h"
#include "platform/scene/node.h"

/// Raised when the stack pops its node, while that is still shown.
class CallEvent : public Component {
public:
    ::Event<> Event;

    void Call() const { Event(); }
};

/// The one stack on which every tab, building and popup is opened and closed.
/// The children of its own node are the overlays, which it draws in the order they were pushed.
class PopupMgr : public Component, public Singleton<PopupMgr> {
public:
    /// Pushes and shows, unless it is on top already.
    void AddPopup(Node& obj);
    /// Pops and hides the top, if there is one.
    void RemovePopup(bool bCallEvent = true);
    /// Closes this one wherever it lies in the stack, and no other. For what finishes later, when anything may be on
    /// top.
    void Close(Node& obj);
    void PopupClean();

    int popupsCount() const { return static_cast<int>(_popups.size()); }
    bool IsEmpty() const { return _popups.empty(); }
    /// The top, or null.
    Node* IsPeek() const { return IsEmpty() ? nullptr : _popups.back(); }
    bool IsContains(const Node& obj) const { return std::ranges::count(_popups, &obj) > 0; }

    void Update() override;

private:
    static void Dismiss(Node& obj, bool bCallEvent);

    std::vector<Node*> _popups;
};
