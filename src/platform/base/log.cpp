/*
 * Appends lines to a size-capped file and collects distinct problems; the static calls do nothing
 * while no log exists.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void LogFile::Append(std::string_view line) const {
    std::error_code error;
    // For a missing file `file_size` returns the largest value, so the error check is what stops a
    // pointless rename.
    if (fs::file_size(path, error) >= capBytes && !error) fs::rename(path, path + ".old", error);
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream(path, std::ios::app) << line << '\n';
}

Log::Log(const std::string& path) : file(path, 256 * 1024) {}

void Log::Info(std::string_view line) {
    if (Exists()) Instance().file.Append(line);
}

void Log::Problem(const std::string& line) {
    if (!Exists() || std::ranges::count(Instance().problems, line)) return;
    Instance().problems.push_back(line);
    Info(line);
}
