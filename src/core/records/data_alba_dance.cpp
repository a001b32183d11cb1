/*
 * Keeps which dances are bought and chosen, and what the bought skins add to a part-timer's
 * income. Buying and choosing change the record, save it, and then update the part-timer or the
 * tab. The animators get the choices only through SetDance, which Load calls last, so the scene's
 * dancers must exist by then.
 */
#include "core/records/data_alba_dance.h"

#include "core/data_mgr.h"
#include "mainscreen/alba/alba.h"
#include "mainscreen/alba/alba_tab.h"
#include "mainscreen/scene_main.h"

namespace {

// The stem and suffix form the save key, such as "backsu1" or "backsuUsedDance". Changing a stem
// cuts off what was saved under it.
std::string DanceKey(int index, const char* suffix) {
    return std::string(DataAlbaDance::Albadance_name[index]) + suffix;
}

SceneMain_Alba& AlbaTab() {
    return static_cast<SceneMain_Alba&>(*SceneMain::Instance().Tab(eMENU::alba));
}

// Takes 0 to 17 only: the kid's index, 18, lies past the end of albaArr, so callers rule it out
// first.
Alba& PartTimer(int index) {
    return *DataMgr::Instance().main.dataAlba.albaArr[index];
}

}  // namespace

void DataAlbaDance::Save() {
    for (int i = 0; i < ALBADANCE_COUNT; ++i) {
        SaveBool(DanceKey(i, "1"), CheckItBuyDance1[i]);
        SaveBool(DanceKey(i, "2"), CheckItBuyDance2[i]);
        SaveInt(DanceKey(i, "UsedDance"), CheckItUsedDance[i]);
    }
    SaveBool("CheckItBuyGroupDance", CheckItBuyGroupDance);
    SaveBool("CheckItApplyGroupDance", CheckItApplyGroupDance);
}

void DataAlbaDance::Load() {
    for (int i = 0; i < ALBADANCE_COUNT; ++i) {
        CheckItBuyDance1[i] = LoadBool(DanceKey(i, "1"), false);
        CheckItBuyDance2[i] = LoadBool(DanceKey(i, "2"), false);
        CheckItUsedDance[i] = LoadInt(DanceKey(i, "UsedDance"), 0, {0, 2});
    }
    CheckItBuyGroupDance = LoadBool("CheckItBuyGroupDance", false);
    CheckItApplyGroupDance = LoadBool("CheckItApplyGroupDance", false);
    SetDance();
}

// The basic dance is owned by everyone. A num other than 0 and 1 is looked up as the second skin.
bool DataAlbaDance::Owns(int index, int num) const {
    return num == 0 || (num == 1 ? CheckItBuyDance1 : CheckItBuyDance2)[index];
}

// Expects num to be 1 or 2. The flag is set before the income is recalculated, so that the new
// skin is counted.
void DataAlbaDance::SaveBuyDanceData(int index, int num) {
    (num == 1 ? CheckItBuyDance1 : CheckItBuyDance2)[index] = true;
    Save();
    if (index == KID) return;
    PartTimer(index).CalculateCurrentCashPerSeconds();
    AlbaTab().TextUpdate(index);
}

void DataAlbaDance::SaveApplyDanceData(int index, int num) {
    CheckItUsedDance[index] = num;
    Save();
    // The test for the kid must stay first, as it keeps PartTimer from being called with 18.
    if (index != KID && PartTimer(index).isHide) AlbaTab().btn_albaArr[index]->OnPressHideButton();
}

void DataAlbaDance::SetDance() {
    for (int i = 0; i < ALBADANCE_COUNT; ++i) {
        SceneMain::Instance().Dancer(i).m_Animator->SetInt("Dance", CheckItUsedDance[i]);
    }
}

// The skins add up rather than compound: both give 1.3, not 1.15 * 1.15. GetDanceSkinTextBuff
// computes the same steps as 15 * count, so the two must change together.
float DataAlbaDance::GetDanceSkinApplyBuff(int albanum) const {
    constexpr float FACTORS[] = {1, 1.15f, 1.3f};
    return FACTORS[SkinCount(albanum)];
}

std::string DataAlbaDance::GetDanceSkinTextBuff(int albanum) const {
    return std::to_string(15 * SkinCount(albanum));
}
