/*
 * Reads whole files under a size limit and replaces files in one step. A read checks type and size
 * before and after opening, then collects the bytes in chunks and gives up once the limit is
 * passed. A write goes through a draft beside the target, which is synced and then renamed over
 * it.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/log.h"

namespace fs = std::filesystem;

namespace {

// Opening read-only is enough for `fsync` and also works on a folder, which the last step of a
// write relies on.
bool Sync(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

bool IsRegularWithin(const struct stat& status, size_t maxBytes) {
    return S_ISREG(status.st_mode) && static_cast<uintmax_t>(status.st_size) <= maxBytes;
}

/// Up to one byte more than `maxBytes`, so that a file that has grown since it was looked at is noticed.
std::optional<std::string> ReadAll(int file, size_t maxBytes) {
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) != 0;) {
        // The kept bytes never exceed `maxBytes`, so the subtraction cannot wrap. With a limit of
        // 10 and 8 bytes kept, a chunk of 3 is more than the remaining 2 and the read is refused.
        if (got < 0 || static_cast<size_t>(got) > maxBytes - bytes.size()) return std::nullopt;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

}  // namespace

std::string AssetPath(std::string_view relative) {
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root / relative;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
    // Looked at before it is opened, since opening a pipe waits for a writer; and again once open, in case it changed.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !IsRegularWithin(status, maxBytes)) return std::nullopt;
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes;
    if (fstat(file, &status) == 0 && IsRegularWithin(status, maxBytes)) bytes = ReadAll(file, maxBytes);
    close(file);
    return bytes;
}

std::string ReadRequiredFile(const std::string& path) {
    if (auto bytes = ReadFile(path)) return std::move(*bytes);
    throw FatalError("cannot read " + path);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // The draft must reach the disk before the rename, or a power cut could leave the final name
    // on incomplete bytes. Closing first makes a failed flush show in the stream's state.
    if (!file || !Sync(draft) || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The rename is an entry in the folder, so that is synced too. False from here means the new
    // bytes are in place but may not outlast a power cut.
    return Sync(fs::absolute(path).parent_path());
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}
