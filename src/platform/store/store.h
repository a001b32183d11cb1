#pragma once

#include <unordered_set>

#include "platform/base/event.h"
#include "platform/base/singleton.h"
#include "platform/store/folder_lock.h"
#include "platform/store/save_file.h"

/// The player's keys and values, held in memory and written to save.db by `Flush`.
///
/// - A flush is one transaction: after a kill or a power cut the store is as of some complete flush.
/// - Nothing else writes, not even the destructor.
/// - A missing key, a value of another type and a number that is not a number all read as the fallback; an infinite
///   number reads as the largest of its sign, and a number beyond its type's range as the nearest end of it.
/// - A damaged file is set aside and the last good copy, save.db.good, takes its place.
class Store : public Singleton<Store> {
public:
    enum class Recovery { None, FromGoodCopy, StartedAnew };

    /// Throws a FatalError when the folder is in use, or holds a save that can neither be read nor set aside.
    explicit Store(const std::string& folder);

    int GetInt(std::string_view key, int fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    /// Every key, flushed or not.
    const StoredValues& Values() const { return values; }

    void Set(std::string_view key, StoredValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// On failure the changes are kept for the next flush.
    bool Flush();
    bool LastFlushFailed() const { return lastFlushFailed; }
    /// Renews the good copy from what has been flushed. Flushes also do so now and then.
    void KeepGoodCopy();
    /// What had to be done about a damaged file at this launch. Answers once, so the player is told once.
    Recovery TakeRecovery();

    /// Raised when a flush has something to write; what handlers set goes into the same transaction.
    Event<> beforeFlush;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Recover();
    void SetAside();

    FolderLock lock;
    SaveFile file;
    std::string goodCopyPath;
    StoredValues values;
    std::unordered_set<std::string> changed;
    Recovery recovery = Recovery::None;
    int flushCount = 0;
    bool lastFlushFailed = false;
};
