#pragma once

#include <vector>

#include "platform/clock/date_time.h"
#include "platform/device/device.h"
#include "platform/scene/game_time.h"

/// A pretended phone whose clocks move only when told to. It starts at 10:00 on 2 March 2026.
class VirtualDevice : public Device {
public:
    Platform platform = Platform::Android;
    std::string locale = "en_GB";
    bool online = true;
    /// Whether being offline also fails the services that a real machine would answer by itself.
    bool offlineCutsOffServices = true;
    Ticks uptime = 1h;
    /// The system clock less the uptime; change it to set the clock as a player would.
    std::chrono::milliseconds bootTime = (std::chrono::sys_days(2026y / 3 / 2) + 9h).time_since_epoch();
    std::string bootId = "first boot";
    int screenWidth = 720;

    // What the game has asked for.
    int screenHeight = 1280;
    int frameRate = 0;
    bool screenAwake = false;
    std::vector<std::string> openedLinks;

    void SwitchOn() { quitting = false; }

    std::string Model() const override { return "Virtual phone"; }
    std::string OperatingSystem() const override { return "Virtual OS"; }
    Platform RunningPlatform() const override { return platform; }
    std::string Locale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool AreServicesCutOff() const override { return !online && offlineCutsOffServices; }
    int ScreenWidth() const override { return screenWidth; }
    float Dpi() const override { return 96; }
    void SetResolution(int width, int height) override {
        screenWidth = width;
        screenHeight = height;
    }
    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepScreenAwake() override { screenAwake = true; }
    std::chrono::milliseconds UnixTime() const override { return bootTime + Uptime(); }
    std::chrono::seconds UtcOffset() const override { return 0s; }
    std::chrono::milliseconds Uptime() const override { return std::chrono::floor<std::chrono::milliseconds>(uptime); }
    std::string BootId() const override { return bootId; }

protected:
    bool Launch(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
};
