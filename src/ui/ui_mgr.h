#pragma once

#include "platform/base/singleton.h"
#include "ui/base_ui.h"

class Animator;
class BottomBar;
class CoinSpawner;
class Popup;
class SceneMain;
class Text;

/// The root of the interface, and its heads-up texts. It is never hidden, so routines that must outlast a screen are
/// started on it.
class UIMgr : public Component, public Singleton<UIMgr> {
public:
    SceneMain* sceneMain = nullptr;
    /// Null in a scene without a town.
    BaseUI* sceneTown = nullptr;
    Popup* popup = nullptr;
    BottomBar* bottomBar = nullptr;
    CoinSpawner* _coinSpawner = nullptr;

    Text* txt_cash = nullptr;
    Text* txt_mana = nullptr;
    Text* txt_goldenMana = nullptr;
    Text* txt_cashPerTab = nullptr;
    Text* txt_cashPerSeconds = nullptr;
    Text* txt_cashPerTabHud = nullptr;
    Animator* hudAnimator = nullptr;

    void Init();
    void SetText();
    /// Pops up the money of one tap.
    void SetClickPerTabText();
    /// The town's icons by day or by night, and the night's countdown on the main screen.
    void ChangeTitleIconSetSleep(bool isSleep) const;
    bool IsTownShown() const { return sceneTown && sceneTown->GetNode().IsShown(); }
};

Node& BuildTopBar(UIMgr& ui, Node& parent);
/// Shares the row under the cash between the two rates, so that a long one takes room from a short one.
void ShareRateRow(Text& perTap, Text& perSecond);
void BuildTapText(UIMgr& ui, Node& stage);
