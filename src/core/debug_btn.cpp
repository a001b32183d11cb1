/*
 * Ties each debug button to a label and an action through one table. A button's index is its row
 * in the table, so the order of the rows is the order on the panel.
 */
#include "core/debug_btn.h"

#include "collections/cartoons/cartoon_mgr.h"
#include "core/data_mgr.h"
#include "ui/kit/kit.h"

namespace {

struct Cheat {
    const char* label;
    void (*run)();
};

// The amounts follow the Korean units: 조 is 1e12 and 경 is 1e16, so 100경 is 1e18. The actions
// capture nothing, which lets them be plain function pointers.
constexpr std::array<Cheat, DebugBtn::CHEAT_COUNT> CHEATS{{
    {"돈 1조 ", [] { DataMgr::Instance().AddCash(1e12); }},
    {"돈 1000조 ", [] { DataMgr::Instance().AddCash(1e15); }},
    {"돈 100경 ", [] { DataMgr::Instance().AddCash(1e18); }},
    {"마나 1000개 ", [] { DataMgr::Instance().AddMana(1000); }},
    {"황금마나 1000개 ", [] { DataMgr::Instance().AddGoldmana(1000); }},
    {"데이터 초기화 ", [] { DataMgr::Instance().ResetAll(); }},
    {"모든 카드 오픈 ", [] { CartoonMgr::Instance().DebugAllCardOpen(); }},
}};

}  // namespace

// Dereferences every entry of buttonArr, so the layout must have filled the array before this
// runs.
void DebugBtn::OnCreate() {
    for (int i = 0; i < CHEAT_COUNT; ++i) {
        kit::LabelOf(*buttonArr[i]).Set(CHEATS[i].label);
        buttonArr[i]->onClick.Add(*this, CHEATS[i].run);
    }
}
