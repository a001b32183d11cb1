/*
 * Declares the fold-out boost bar, whose fields the layout code fills before Init and SetButton
 * use them.
 */
#pragma once

#include "platform/widgets/button.h"
#include "ui/base_ui.h"

class SceneMain_Item;

/// The shop's four boosts on a foldable strip beside the stage.
class SceneMain_QuickItem : public BaseUI {
public:
    Button* btn_showQuickItem = nullptr;
    Button* btn_hideQuickItem = nullptr;
    Button* btn_skillInfo = nullptr;
    // Holds the hide button, the strip and the info popup, so hiding this one node folds all of
    // them away.
    Node* content = nullptr;
    Node* skillInfoPopup = nullptr;

    void Init() override;
    void SetButton() override;
    void ShowQuickItem(bool active) { GetNode().SetShown(active); }

private:
    void ActiveContent(bool active);
    void OnClickSkillInfo() { skillInfoPopup->SetShown(!skillInfoPopup->IsShownItself()); }
};

SceneMain_QuickItem& BuildQuickItem(SceneMain_Item& shop, Node& parent);
