/*
 * Answers questions about the machine from environment variables, system files and system calls,
 * and opens links in the user's browser. Values are fetched anew on each call, except the boot id,
 * which is kept after its first read. Unset variables and unreadable files become empty text,
 * which the methods pass on or replace with a default.
 */
#include "platform/device/desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <thread>

#include "platform/base/files.h"

using namespace std::chrono;

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FirstLine(const std::string& path) {
    // Files under /proc report a size of 0, yet they come through whole because `ReadFile` reads
    // to the end, whatever the size says.
    const std::string text = ReadFile(path).value_or("");
    return text.substr(0, text.find('\n'));
}

}  // namespace

std::string Desktop::DefaultDataFolder() {
    const std::string dataHome = Variable("XDG_DATA_HOME");
    return (dataHome.empty() ? Variable("HOME") + "/.local/share" : dataHome) + "/pellwick";
}

std::string Desktop::Model() const {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string Desktop::OperatingSystem() const {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release;
}

std::string Desktop::Locale() const {
    // The order matters: `LC_ALL` overrides the others and `LANG` is the last resort. An empty
    // variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Variable(name); !locale.empty()) return locale;
    }
    return "";
}

bool Desktop::IsOnline() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback runs even without a network, so it is left out. True means that some other
        // interface is running, not that a server can be reached.
        online |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return online;
}

milliseconds Desktop::UnixTime() const {
    return floor<milliseconds>(system_clock::now().time_since_epoch());
}

seconds Desktop::UtcOffset() const {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving time, so it can change while the program runs.
    return seconds(local.tm_gmtoff);
}

milliseconds Desktop::Uptime() const {
    timespec now{};
    // `CLOCK_BOOTTIME` also counts time spent suspended, which `CLOCK_MONOTONIC` leaves out on
    // Linux.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + floor<milliseconds>(nanoseconds(now.tv_nsec));
}

std::string Desktop::BootId() const {
    static const std::string id = FirstLine("/proc/sys/kernel/random/boot_id");
    return id;
}

bool Desktop::Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array needs writable strings, hence the copies. No shell is involved, so the
    // link arrives as a single argument.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Success means only that the opener started; its exit status is not looked at. The thread
    // below waits for it so that no zombie process remains.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may stay for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
