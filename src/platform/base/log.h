#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/singleton.h"

/// The game cannot run. The message is one line for the player.
struct FatalError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A text file that never grows far past its cap: when full, it replaces the previous one, PATH.old.
class LogFile {
public:
    LogFile(std::string path, uintmax_t capBytes) : path(std::move(path)), capBytes(capBytes) {}

    /// A line that cannot be written is dropped.
    void Append(std::string_view line) const;

private:
    std::string path;
    uintmax_t capBytes;
};

/// The diagnostic log of one run.
class Log : public Singleton<Log> {
public:
    explicit Log(const std::string& path);

    static void Info(std::string_view line);
    /// A fault in the shipped content, such as a missing term. The game carries on; the tools fail on it.
    static void Problem(const std::string& line);

    /// Each problem once, in the order they were met.
    const std::vector<std::string>& Problems() const { return problems; }

private:
    LogFile file;
    std::vector<std::string> problems;
};
