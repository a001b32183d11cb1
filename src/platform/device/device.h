#pragma once

#include <chrono>
#include <string>

#include "platform/base/singleton.h"

enum class Platform { Android, IOS, Desktop };

/// The machine that the game runs on: a window, or a pretended one in the tools.
class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    static std::string AppVersion();
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// What the device presents itself as.
    virtual Platform RunningPlatform() const = 0;
    bool IsMobile() const { return RunningPlatform() != Platform::Desktop; }
    /// Such as "ko_KR".
    virtual std::string Locale() const = 0;
    /// Sends no request.
    virtual bool IsOnline() const = 0;
    /// Fails even the services that this machine answers by itself, which on a real device need no network.
    virtual bool AreServicesCutOff() const { return false; }

    /// The canvas's width in real pixels.
    virtual int ScreenWidth() const = 0;
    virtual float Dpi() const = 0;
    virtual void SetResolution(int width, int height) = 0;
    /// The most pictures drawn in a second. Game time does not depend on it.
    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;

    /// The system clock, which the player can change.
    virtual std::chrono::milliseconds UnixTime() const = 0;
    virtual std::chrono::seconds UtcOffset() const = 0;
    /// Since the machine started, sleep included.
    virtual std::chrono::milliseconds Uptime() const = 0;
    /// Differs after every start of the machine; empty when unknown.
    virtual std::string BootId() const = 0;

    /// Opens an https: or mailto: link, and refuses any other.
    bool OpenUrl(const std::string& url);

    /// Closes the game after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

protected:
    virtual bool Launch(const std::string& url) = 0;

    bool quitting = false;
};
