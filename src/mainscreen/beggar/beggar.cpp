/*
 * Runs Pellwick: his price and money per tap, the costume he wears, and the way he swells during a
 * tap boost. Init rebuilds the money figures from the loaded level, and LevelUp adds to them one
 * level at a time. Costumes and boosts share startScale, the resting scale to which he shrinks
 * back.
 */
#include "mainscreen/beggar/beggar.h"

#include "core/data_mgr.h"
#include "mainscreen/beggar/beggar_tab.h"
#include "mainscreen/scene_main.h"
#include "mainscreen/stage/character_dialog.h"
#include "platform/analytics/analytics.h"
#include "platform/base/strings.h"
#include "ui/bottom_bar.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float UNCHANGED = 0;
constexpr Vec2 GROWTH_STEP{0.05f, 0.05f};

// Values left out of a table entry take these defaults, and boostWidth follows that entry's own
// width: an entry of width 190 is also boosted at 190, unless it gives another figure.
struct CostumeSize {
    Vec2 scale;
    float width = 142;
    float boostedScale = 1.6f;
    float bigBoostWidth = 256;
    float boostWidth = width;
};

/// By costume layer.
constexpr CostumeSize COSTUME_SIZES[] = {
    {{0.88f, 0.88f}, 142, 1.5f},
    {{UNCHANGED, 0.83f}},
    {{UNCHANGED, 0.83f}},
    {{UNCHANGED, 0.83f}},
    {{UNCHANGED, 0.85f}},
    {{UNCHANGED, 0.83f}},
    {{UNCHANGED, 0.83f}, 190, 1.6f, 350},
    {{0.92f, 0.93f}, 180, 1.7f, 350},
    {{UNCHANGED, 0.82f}},
    {{0.83f, 0.83f}, 250, 1.7f, 420, 160},
    {{0.82f, 0.82f}},
};
constexpr int COSTUME_LAYERS = std::size(COSTUME_SIZES);

}  // namespace

void Beggar::Init() {
    TakePlace();
    // Needed before ChangeAnim, as a costume with an UNCHANGED horizontal scale keeps the one
    // stored here.
    startScale = GetNode().scale;
    CalculateCurrentCost();
    currentCashPerTab = BeggarData::startCashPerTab;
    for (int each = 1; each <= level; ++each) currentCashPerTab += GetCashPerTab(each);
    // Shifted by one because layer 0 is his own clothes: a selectedId of 0 wears layer 1, and -1
    // gives layer 0.
    ChangeAnim(DataMgr::Instance().town.dataMall.selectedId + 1);
}

double Beggar::GetCashPerTab(int targetLevel) {
    constexpr int TENTHS_BY_HUNDRED[] = {1, 2, 4, 6, 10};
    // Integer tenths, rounded up by the added 9: level 1 gives 10 / 10 = 1, level 99 gives 108 /
    // 10 = 10 and level 100 gives 209 / 10 = 20. From level 400 on the last rate holds.
    return (targetLevel * TENTHS_BY_HUNDRED[std::min(targetLevel / 100, 4)] + 9) / 10;
}

void Beggar::CalculateCurrentCost() {
    // Worked out from the level alone, so no replay is needed: at level 100 it is 1,315 + 990 =
    // 2,305.
    currentCost = RoundToEven(BeggarData::startCost * std::pow(1.05, level)) + 990;
}

void Beggar::LevelUp() {
    auto& data = DataMgr::Instance();
    currentCashPerTab += GetCashPerTab(++level);
    data.SetCashPerTab(currentCashPerTab);
    data.SubtractCash(currentCost);
    CalculateCurrentCost();
    UIMgr::Instance().bottomBar->SetActiveQuestText();
    static_cast<SceneMain_Beggar*>(SceneMain::Instance().Tab(eMENU::beggar))->UnlockSkillAt(level);
    if (level % 100 == 0) Analytics::LogEvent(Indexed("Beggar_lv_", level));
}

void Beggar::Speak(Vec2 feet) {
    CharacterDialog::Instance().ShowBeggarDialog(feet);
}

void Beggar::ChangeAnim(int next) {
    currentCotumeID = std::clamp(next, 0, COSTUME_LAYERS - 1);
    for (int layer = 0; layer < COSTUME_LAYERS; ++layer) m_Animator->SetLayerWeight(layer, layer == currentCotumeID);
    ApplyRestingSize();
}

void Beggar::ApplyRestingSize() {
    const CostumeSize& size = COSTUME_SIZES[currentCotumeID];
    startScale = {size.scale.x == UNCHANGED ? startScale.x : size.scale.x, size.scale.y};
    GetNode().scale = startScale;
    GetNode().size.x = size.width;
}

void Beggar::StartBoostCashPerTab() {
    const CostumeSize& size = COSTUME_SIZES[currentCotumeID];
    const bool big = SceneMain::Instance().onBigBoostCashPerTab;
    GetNode().size.x = big ? size.bigBoostWidth : size.boostWidth;
    m_Animator->SetBool(big ? "bigBoost" : "boost", true);
    Resize(Grow(size.boostedScale));
}

void Beggar::EndBoostCashPerTab() {
    m_Animator->SetBool("boost", false);
    m_Animator->SetBool("bigBoost", false);
    Resize(Shrink());
}

// A boost bought while he is still shrinking must not have two routines pull against each other.
void Beggar::Resize(Routine routine) {
    resizing.Stop();
    resizing = UIMgr::Instance().Start(std::move(routine));
}

Routine Beggar::Grow(float target) {
    // The last step may pass the target: from 0.88 towards 1.5 it takes 13 steps and ends near
    // 1.53.
    while (GetNode().scale.x <= target) {
        co_await Wait(10ms);
        GetNode().scale += GROWTH_STEP;
    }
}

Routine Beggar::Shrink() {
    while (GetNode().scale.x >= startScale.x) {
        GetNode().scale += GROWTH_STEP * -1;
        co_await Wait(10ms);
    }
    // The loop ends just below the resting scale, so the exact scale is set here, along with the
    // width that the boost changed.
    ApplyRestingSize();
}
