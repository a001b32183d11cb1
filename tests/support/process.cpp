/*
 * Starts a program in a child process and polls for its end, so a hang costs about a minute at
 * most for each wait.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/base/files.h"

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) : id(fork()) {
    if (id != 0) return;
    const int output = open((folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (std::string& entry : environment) putenv(entry.data());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. _exit leaves out destructors, so the child does not delete
    // the folder it shares with the parent.
    _exit(127);
}

Process::~Process() {
    Signal(SIGTERM);
    Finish();
    Signal(SIGKILL);
}

void Process::Signal(int signal) const {
    // Once the child is reaped, its id may belong to another process.
    if (!ended) kill(id, signal);
}

int Process::Finish() {
    // Stays -1 unless this call reaps the child, and WIFEXITED does not take -1 for an exit, so
    // the code is given only once.
    int status = -1;
    ended = ended || Eventually([&] { return waitpid(id, &status, WNOHANG) == id; });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::Output() const {
    return ReadFile(folder / "output").value_or("");
}

std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 60s; steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (condition()) return true;
    }
    return false;
}
