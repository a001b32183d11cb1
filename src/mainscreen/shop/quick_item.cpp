/*
 * Folds the quick bar open or shut and stores the choice in DataMgr, from where Init restores it.
 */
#include "mainscreen/shop/quick_item.h"

#include "core/data_mgr.h"

void SceneMain_QuickItem::Init() {
    ActiveContent(DataMgr::Instance().main.showQuickItem);
}

void SceneMain_QuickItem::SetButton() {
    btn_showQuickItem->onClick.Add(*this, [this] { ActiveContent(true); });
    btn_hideQuickItem->onClick.Add(*this, [this] { ActiveContent(false); });
    btn_skillInfo->onClick.Add(*this, [this] { OnClickSkillInfo(); });
    // The popup is itself a button, so a tap on it closes it again.
    skillInfoPopup->Get<Button>()->onClick.Add(*this, [this] { OnClickSkillInfo(); });
}

void SceneMain_QuickItem::ActiveContent(bool active) {
    content->SetShown(active);
    // The show button appears just when the content does not.
    btn_showQuickItem->GetNode().SetShown(!active);
    DataMgr::Instance().main.showQuickItem = active;
}
