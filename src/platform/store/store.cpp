/*
 * Serves the game from a map, notes the names of changed keys, and hands just those to the
 * SaveFile at a flush. Values are looked up at that moment, so many changes to one key cost one
 * row. Before any of this the constructor locks the folder, reads the file, and if it is damaged
 * or lost falls back on the good copy.
 */
#include "platform/store/store.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int FLUSHES_PER_GOOD_COPY = 100;

}  // namespace

// Members are initialised in the order they are declared: the lock comes first, so a second copy
// of the game stops before it touches the save.
Store::Store(const std::string& folder)
    : lock(folder), file(fs::absolute(folder) / "save.db"), goodCopyPath(file.Path() + ".good") {
    const SaveFile::Health health = file.Read(values);
    if (health == SaveFile::Health::Unreadable) throw FatalError("cannot read " + file.Path() + ": " + file.Error());
    if (health == SaveFile::Health::Damaged) {
        SetAside();
        Recover();
    } else if (health == SaveFile::Health::Missing && FileExists(goodCopyPath)) {
        Recover();
    }
}

void Store::SetAside() {
    int number = 1;
    while (FileExists(Indexed(file.Path() + ".damaged", number))) ++number;
    const std::string aside = Indexed(file.Path() + ".damaged", number);
    Log::Info("save.db is damaged (" + file.Error() + "); keeping it as " + aside);

    // The journal goes first, so that it can never be replayed into the file that takes this one's place.
    std::error_code error;
    // Each rename sets or clears `error`, so after the loop it speaks for save.db alone, and side
    // files that do not exist count as no failure.
    for (const char* suffix : {"-wal", "-shm", ""}) fs::rename(file.Path() + suffix, aside + suffix, error);
    if (error) throw FatalError(file.Path() + " is damaged and cannot be set aside: " + error.message());
}

void Store::Recover() {
    std::error_code error;
    // When save.db was merely missing, SetAside has not run and an old journal may still lie here.
    fs::remove(file.Path() + "-wal", error);
    const bool restored = SaveFile(goodCopyPath).Read(values) == SaveFile::Health::Sound;
    // Reading the good copy may leave side files, which must not be paired with a later good copy.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(goodCopyPath + suffix, error);
    if (restored && !WriteFileAtomically(file.Path(), ReadRequiredFile(goodCopyPath))) {
        throw FatalError("cannot restore " + file.Path() + " from " + goodCopyPath);
    }
    recovery = restored ? Recovery::FromGoodCopy : Recovery::StartedAnew;
}

template <class T>
T Store::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // The type must match exactly: an int 5 read with GetDouble gives the fallback, not 5.0.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    if constexpr (std::is_floating_point_v<T>) {
        if (value && std::isnan(*value)) return fallback;
        // A sum that has run past the largest number is still the largest number, not none at all.
        if (value && std::isinf(*value)) return std::copysign(std::numeric_limits<T>::max(), *value);
    }
    return value ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

double Store::GetDouble(std::string_view key, double fallback) const {
    return Get(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

bool Store::GetBool(std::string_view key, bool fallback) const {
    return Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback is made a std::string so that T is a type the variant can hold.
    return Get(key, std::string(fallback));
}

void Store::Set(std::string_view key, StoredValue value) {
    const auto entry = values.find(key);
    // Variants of different types are unequal, so replacing `true` with the int 1 counts as a
    // change.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Store::Delete(std::string_view key) {
    if (values.erase(std::string(key))) changed.emplace(key);
}

void Store::DeleteAll() {
    for (const auto& entry : std::exchange(values, {})) changed.insert(entry.first);
}

bool Store::Flush() {
    if (changed.empty()) return true;
    // Handlers run before the list is built, because it holds views into `changed` and pointers
    // into `values`, which must stay put until Write returns.
    beforeFlush();

    std::vector<SaveFile::Change> changes;
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        changes.emplace_back(key, entry == values.end() ? nullptr : &entry->second);
    }
    lastFlushFailed = !file.Write(changes);
    if (lastFlushFailed) {
        Log::Info("saving failed: " + file.Error());
        return false;
    }
    changed.clear();
    // Counts successful flushes since launch: the 1st, 101st and 201st renew the good copy.
    if (flushCount++ % FLUSHES_PER_GOOD_COPY == 0) KeepGoodCopy();
    return true;
}

void Store::KeepGoodCopy() {
    // Copy gives nothing while no connection is open, as before the first write of a launch, and
    // the old good copy then stays.
    if (const auto bytes = file.Copy()) WriteFileAtomically(goodCopyPath, *bytes);
}

Store::Recovery Store::TakeRecovery() {
    return std::exchange(recovery, Recovery::None);
}
