#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/temp_folder.h"

/// A child process whose output goes to a file. It is killed when this is destroyed.
class Process {
public:
    /// `environment` holds NAME=value entries to add.
    Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();

    void Signal(int signal) const;
    /// The exit code; -1 when it was killed or did not end in time.
    int Finish();
    /// Standard output and standard error together, so far.
    std::string Output() const;

private:
    TempFolder folder;
    pid_t id;
    bool ended = false;
};

/// The path of one of the project's programs.
std::string Program(const std::string& name);
/// Polls for up to a minute.
bool Eventually(const std::function<bool()>& condition);
