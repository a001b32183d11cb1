/*
 * Saves and restores the beggar and its skills. Level and position live in the scene's Beggar,
 * which Assign must find before Load or Save can run; the skill levels and cooldown starts are
 * kept in the record itself.
 */
#include "core/records/data_beggar.h"

#include "mainscreen/beggar/beggar.h"
#include "mainscreen/scene_main.h"
#include "platform/base/strings.h"
#include "platform/clock/clock.h"

void DataBeggar::Assign() {
    beggar = SceneMain::Instance().beggar;
}

void DataBeggar::Init() {
    beggar->Init();
}

void DataBeggar::Save() {
    SaveInt("beggarLevel", beggar->level);
    SaveFloat("beggarPosX", beggar->currentPosition.x);
    SaveFloat("beggarPosY", beggar->currentPosition.y);
    for (int i = 0; i < SKILL_MAX_NUM; ++i) {
        SaveInt(Indexed("skillLevel", i), skillLevel[i]);
        SaveDate(Indexed("skillStartCoolTime", i), skillStartCoolTime[i]);
    }
}

void DataBeggar::Load() {
    beggar->level = LoadInt("beggarLevel", 1, {1, Beggar::HIGHEST_LEVEL});
    beggar->currentPosition = {LoadFloat("beggarPosX", 0), LoadFloat("beggarPosY", -100)};
    for (int i = 0; i < SKILL_MAX_NUM; ++i) {
        skillLevel[i] = LoadInt(Indexed("skillLevel", i), 0, {0, SKILL_MAX_LEVEL});
        // A save from a machine whose clock runs ahead must not cool down for longer than usual.
        const DateTime now = Clock::SteadyNow();
        // With no entry, the cooldown counts as begun 30 minutes ago. A saved start of 14:00 read
        // at 13:00 becomes 13:00.
        skillStartCoolTime[i] = std::min(LoadDate(Indexed("skillStartCoolTime", i), now - 1800s), now);
    }
}
