#include "platform/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"

namespace fs = std::filesystem;

namespace {

bool Sync(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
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

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !FileExists(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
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
    if (!file || !Sync(draft) || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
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
