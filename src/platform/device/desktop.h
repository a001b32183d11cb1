#pragma once

#include "platform/device/device.h"

/// What the operating system answers, whatever the game is shown on.
class Desktop : public Device {
public:
    /// Where the player's files go unless told otherwise.
    static std::string DefaultDataFolder();

    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Locale() const override;
    bool IsOnline() const override;

    std::chrono::milliseconds UnixTime() const override;
    std::chrono::seconds UtcOffset() const override;
    std::chrono::milliseconds Uptime() const override;
    std::string BootId() const override;

protected:
    bool Launch(const std::string& url) override;
};
