/*
 * Saves and loads the state and current price of each wealth item, which live in the items
 * themselves. Assign has to run first, since it sorts the wealth tab's items into one list per
 * kind for the other methods to index.
 */
#include "core/records/data_wealth.h"

#include "collections/market/wealth.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"

void DataWealth::Assign() {
    for (Wealth* item : SceneMain::Instance().Tab(eMENU::wealth)->GetNode().GetAll<Wealth>()) {
        wealthArr[item->wealthType].push_back(item);
    }
}

void DataWealth::Save() {
    for (int kind = 0; kind < WEALTH_CNT; ++kind) {
        // Counts by the fixed table, not by the list, so each kind needs at least that many items
        // or the index runs past the end.
        for (int i = 0; i < WEALTH_MAX_NUM[kind]; ++i) {
            SaveInt(Indexed("wealthState", kind, i), wealthArr[kind][i]->state);
            SaveDouble(Indexed("wealthCurrentCost", kind, i), wealthArr[kind][i]->currentCost);
        }
    }
}

void DataWealth::Load() {
    for (int kind = 0; kind < WEALTH_CNT; ++kind) {
        for (int i = 0; i < WEALTH_MAX_NUM[kind]; ++i) {
            Wealth& item = *wealthArr[kind][i];
            item.state = LoadInt(Indexed("wealthState", kind, i), 0, {Asset::NOT_BOUGHT, Asset::SOLD});
            item.currentCost = LoadDouble(Indexed("wealthCurrentCost", kind, i), 0, MONEY_BOUNDS);
        }
    }
}

double DataWealth::GetTotalCurrentCost(int index) const {
    return SumOverOwned(wealthArr[index], &Wealth::currentCost);
}

double DataWealth::GetTotalStartCost(int index) const {
    return SumOverOwned(wealthArr[index], &Wealth::startCost);
}
