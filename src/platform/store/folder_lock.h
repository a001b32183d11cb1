#pragma once

#include <string>

/// Keeps a second copy of the game out of a data folder. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws a FatalError when it cannot, or when another copy holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;

private:
    int descriptor;
};
