#pragma once

#include <cstdlib>
#include <filesystem>

/// A fresh folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "pellwick-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + '/' + name; }

private:
    std::string path;
};
