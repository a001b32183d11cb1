/*
 * Stores the level of each quest straight from the bottom bar's quest objects. Assign must run
 * before Save or Load, as the pointers start out null.
 */
#include "core/records/data_quest.h"

#include "collections/quests/quest.h"
#include "platform/base/strings.h"
#include "ui/bottom_bar.h"
#include "ui/ui_mgr.h"

void DataQuest::Assign() {
    questArr = UIMgr::Instance().bottomBar->quest->questArr;
}

void DataQuest::Save() {
    for (int i = 0; i < QUEST_COUNT; ++i) SaveInt(Indexed("questLevel", i), questArr[i]->currentLevel);
}

void DataQuest::Load() {
    for (int i = 0; i < QUEST_COUNT; ++i) {
        // The quest's own stage count bounds its level.
        questArr[i]->currentLevel = LoadInt(Indexed("questLevel", i), 0, {0, questArr[i]->StageCount()});
    }
}
