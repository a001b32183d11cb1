/*
 * Turns the stored rain hour and the town clock into a sky and a music track. Load restores the
 * hour or has SetWeather draw one; RainOnTime compares it with the clock, and ChangeWeather shows
 * the matching layers. ChangeSound relies on m_todayWeather, so it has to follow RainOnTime.
 * RainFall scrolls its picture on its own.
 */
#include "town/scene_town_sky.h"

#include "core/data_mgr.h"
#include "platform/base/random.h"
#include "platform/store/store.h"
#include "platform/widgets/image.h"
#include "ui/sound_mgr.h"

namespace {

constexpr const char* RAIN_KEY = "todayRainOnTime";
// Draws outside the waking hours, 8 to 21, give a dry day: 15 of the 34 land inside, counting 22,
// which becomes 21.
constexpr int LAST_RAIN_HOUR = 34;
constexpr int EVENING_FROM = 18;
constexpr int EVENING_TO = 21;
/// A share of the picture each frame.
constexpr float RAIN_SPEED = 0.02f;

// The numbers follow BuildTownMap: 0 day, 1 evening, 2 rain clouds, 3 falling rain, 4 evening
// glow, 5 grey. Evening rain keeps the evening sky in place of the grey.
bool Shows(SceneTown_Sky::SkyState state, int sky) {
    using enum SceneTown_Sky::SkyState;
    switch (state) {
        case Clear: return sky == 0;
        case Rain: return sky == 2 || sky == 3 || sky == 5;
        case Evening: return sky == 1 || sky == 4;
        case EveningRain: return sky != 0 && sky != 5;
    }
    return false;
}

bool PlaysOwnMusic(const SoundMgr& sound) {
    using enum eBG_SOUND;
    for (const eBG_SOUND track : {town, RiverFishing, Aquarium, Parking, Driving, Ssah}) {
        if (sound.CompareCurrentBGSound(track)) return true;
    }
    return false;
}

}  // namespace

void SceneTown_Sky::Load() {
    m_todayRainOnTime = Store::Instance().GetInt(RAIN_KEY, 0);
    if (m_todayRainOnTime == 0) return SetWeather();
    RainOnTime();
}

void SceneTown_Sky::Save() const {
    Store::Instance().Set(RAIN_KEY, m_todayRainOnTime);
}

void SceneTown_Sky::SetWeather() {
    const int hour = Random::Range(1, LAST_RAIN_HOUR + 1);
    // At 22:00 the town is asleep, so that hour goes to the one before.
    m_todayRainOnTime = hour == 22 ? 21 : hour;
    Save();
    RainOnTime();
    ChangeSound();
}

void SceneTown_Sky::RainOnTime() {
    const int hour = DataMgr::Instance().town.townCurrentTime;
    using enum SkyState;
    if (hour == m_todayRainOnTime) {
        ChangeWeather(hour == 18 || hour == 20 ? EveningRain : Rain);
        // Set even when the town is hidden and ChangeWeather has returned early, so ChangeSound
        // still knows of the rain later.
        m_todayWeather = 1;
    } else {
        ChangeWeather(hour >= EVENING_FROM && hour <= EVENING_TO ? Evening : Clear);
        m_todayWeather = 0;
    }
}

void SceneTown_Sky::ChangeWeather(SkyState state) {
    if (!m_SceneTown->IsShown()) return;
    auto& sound = SoundMgr::Instance();
    const bool rain = state == SkyState::Rain || state == SkyState::EveningRain;
    if (!rain && !PlaysOwnMusic(sound)) sound.PlayBg(eBG_SOUND::town);
    // The rain goes on where it is: each save comes here, and the track would start over at every one.
    if (rain && m_Map->IsShown() && !sound.CompareCurrentBGSound(eBG_SOUND::Raining)) sound.PlayBg(eBG_SOUND::Raining);
    for (int sky = 0; sky < SKY_COUNT; ++sky) m_WeatherSkyObj[sky]->SetShown(Shows(state, sky));
}

void SceneTown_Sky::ChangeSound() const {
    if (!m_SceneTown->IsShown()) return;
    auto& sound = SoundMgr::Instance();
    const eBG_SOUND wanted = m_Map->IsShown() && m_todayWeather == 1 ? eBG_SOUND::Raining : eBG_SOUND::town;
    if (!sound.CompareCurrentBGSound(wanted)) sound.PlayBg(wanted);
}

void RainFall::Update() {
    Image& rain = *GetNode().Get<Image>();
    // fmod keeps the sign of its first argument, so the added 1 keeps the offset between 0 and 1:
    // 0.01 becomes 0.99.
    rain.scroll.y = std::fmod(rain.scroll.y - RAIN_SPEED + 1, 1.0f);
}
