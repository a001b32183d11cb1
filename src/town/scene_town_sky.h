#pragma once

#include <array>

#include "platform/base/singleton.h"
#include "platform/scene/component.h"

/// The town's weather. Each town day has one rain hour, drawn when the day begins and kept in the store; while the
/// clock stands on it, it rains. From 18:00 to 21:00 the sky is the evening's.
class SceneTown_Sky : public Component, public Singleton<SceneTown_Sky> {
public:
    enum class SkyState { Clear, Rain, Evening, EveningRain };
    static constexpr int SKY_COUNT = 6;

    /// The day's sky, the evening's two layers and the rain's three.
    std::array<Node*, SKY_COUNT> m_WeatherSkyObj{};
    /// From 1 to 34, never 22; 0 until one is drawn.
    int m_todayRainOnTime = 0;
    /// 1 while it rains.
    int m_todayWeather = 0;
    /// The sky changes only while this is shown.
    Node* m_SceneTown = nullptr;
    /// The map, which is hidden while a building is open.
    Node* m_Map = nullptr;

    void Save() const;
    /// For a new day.
    void SetWeather();
    /// For the town clock's hour.
    void RainOnTime();
    void ChangeWeather(SkyState state);
    /// Puts back the town's or the rain's music after another.
    void ChangeSound() const;

    void OnCreate() override { Load(); }

private:
    void Load();
};

/// A rain that keeps falling down its picture.
class RainFall : public Component {
public:
    void Update() override;
};
