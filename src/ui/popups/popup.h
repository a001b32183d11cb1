#pragma once

#include "platform/base/singleton.h"
#include "ui/popups/base_popup.h"

class NewGamePopup;
class RemainTimePopup;

/// The panels through which every feature shows its messages and asks for confirmation.
/// Show one, then give it its continuation with `AddOnTouchEvent`. A handler is taken off before it runs.
class Popup : public Component, public Singleton<Popup> {
public:
    DefaultPopup* defaultPopup = nullptr;
    DefaultPopup* defaultPopup_2 = nullptr;
    Text* txt_defaultPopup_title_2 = nullptr;
    TextPopup* textPopup = nullptr;
    /// Has no button: whoever opens it closes it.
    BasePopup* systemPopup = nullptr;
    /// Its yes leaves it open: the handler closes it.
    BasePopup* usePopup = nullptr;
    /// Their yes closes them before the handler runs.
    BasePopup* purchasePopup = nullptr;
    BasePopup* farmPopup = nullptr;
    BasePopup* dollPopup = nullptr;
    BasePopup* obj_LoginPopup = nullptr;
    /// Their yes closes them before the handler runs.
    BasePopup* costumePopup = nullptr;
    Text* txt_costumeName = nullptr;
    BasePopup* carshowroomPopup = nullptr;
    Text* txt_carName = nullptr;
    RemainTimePopup* remainTimePopup = nullptr;
    NewGamePopup* _newGamePopup = nullptr;

    /// Gives the popup on top of the stack its continuation, in place of any that it has.
    static void AddOnTouchEvent(const Owner& owner, Action handler);

    void ShowDefaultPopup(Sprite sprite, std::string text) { defaultPopup->Open(sprite, std::move(text)); }
    void ShowDefaultPopup_2(Sprite sprite, std::string text, std::string title);
    void ShowTextPopup(std::string text) { textPopup->OpenFitted(std::move(text)); }
    void ShowSystemPopup(std::string text) { systemPopup->Open(std::move(text)); }
    void ShowUsePopup(std::string text) { usePopup->Open(std::move(text)); }
    void ShowPurchasePopup(Sprite sprite, std::string text) { purchasePopup->Open(sprite, std::move(text)); }
    void ShowFarmPopup(Sprite sprite, std::string text) { farmPopup->Open(sprite, std::move(text)); }
    void ShowDollPopup(Sprite sprite, std::string text) { dollPopup->Open(sprite, std::move(text)); }
    void ShowRemainTimePopup(std::string text);
    /// Pellwick in the mall's outfit `id`.
    void ShowCostumePopup(int id);
    void ShowCarShowroomPopup(int id);
    void ShowLoginPopup();
    void CloseLoginPopup() { obj_LoginPopup->Close(); }
};

/// Adds the shared panels to the overlays.
Popup& BuildPopups(Node& overlays);
