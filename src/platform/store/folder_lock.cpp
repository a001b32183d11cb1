/*
 * Holds an exclusive lock on the folder's own descriptor, which stays open for the object's
 * lifetime because closing it gives up the lock.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/log.h"

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked, which works even when it is read-only.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FatalError("cannot open the data folder " + folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw FatalError("another copy of the game is already using " + folder + "; close it first");
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
