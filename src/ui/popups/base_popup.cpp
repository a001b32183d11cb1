/*
 * Opens and closes popups through PopupMgr, and empties the stored continuation before running it,
 * so that it cannot run twice.
 */
#include "ui/popups/base_popup.h"

#include "ui/kit/kit.h"
#include "ui/popups/popup_mgr.h"

void BasePopup::Open(std::string text) {
    txt->Set(std::move(text));
    PopupMgr::Instance().AddPopup(GetNode());
}

void BasePopup::Open(Sprite sprite, std::string text) {
    image->sprite = sprite;
    Open(std::move(text));
}

void BasePopup::Close() {
    PopupMgr::Instance().Close(GetNode());
}

void BasePopup::CallOnTouchYes() {
    if (const Action handler = std::exchange(OnTouchYes, nullptr)) handler();
}

void BasePopup::Confirm() {
    // Taken before Close, as hiding the popup would otherwise use it up.
    const Action handler = std::exchange(OnTouchYes, nullptr);
    Close();
    if (handler) handler();
}

void TextPopup::OpenFitted(std::string text) {
    Open(std::move(text));
    // Comes second, since it measures the text just set.
    kit::FitDialogToText(*box, *txt, leastHeight);
}
