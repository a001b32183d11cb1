/*
 * Keeps the open nodes in a vector whose last entry is the top. Closing takes a node off the stack
 * first, then raises its CallEvent, then hides it. A listener therefore already sees the new top.
 */
#include "ui/popups/popup_mgr.h"

#include "platform/base/log.h"
#include "platform/input/input.h"

void PopupMgr::AddPopup(Node& obj) {
    if (IsPeek() == &obj) return;
    _popups.push_back(&obj);
    // Nodes that live elsewhere in the tree keep their place among their siblings.
    if (obj.Parent() == &GetNode()) obj.BringToFront();
    obj.Show();
}

void PopupMgr::RemovePopup(bool bCallEvent) {
    Node* top = IsPeek();
    if (!top) return;
    _popups.pop_back();
    Dismiss(*top, bCallEvent);
}

void PopupMgr::Close(Node& obj) {
    // Erases every entry of the node, since AddPopup compares only with the top and one that is
    // buried can be pushed again.
    if (std::erase(_popups, &obj) > 0) Dismiss(obj, true);
}

void PopupMgr::Dismiss(Node& obj, bool bCallEvent) {
    if (const auto* event = obj.Get<CallEvent>(); event && bCallEvent) event->Call();
    obj.Hide();
}

void PopupMgr::PopupClean() {
    while (!IsEmpty()) RemovePopup();
}

void PopupMgr::Update() {
    if (!Input::Instance().WentDown(Key::D)) return;
    for (auto popup = _popups.rbegin(); popup != _popups.rend(); ++popup) Log::Info((*popup)->Path());
}
