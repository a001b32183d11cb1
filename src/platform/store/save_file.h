#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

using StoredValue = std::variant<int, double, float, bool, std::string>;

/// Lets a map with string keys be searched by a view.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using StoredValues = std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>>;

/// One SQLite file of keys and typed values.
class SaveFile {
public:
    enum class Health { Sound, Missing, Damaged, Unreadable };
    /// A key and its new value, or null to delete it.
    using Change = std::pair<std::string_view, const StoredValue*>;

    explicit SaveFile(std::string path) : path(std::move(path)) {}
    ~SaveFile() { Close(); }
    SaveFile(const SaveFile&) = delete;

    /// Checks the whole file and reads it, without changing it.
    Health Read(StoredValues& values);
    /// One durable transaction, in a file that is made if need be. On failure nothing has changed.
    bool Write(const std::vector<Change>& changes);
    /// A copy of the file as of the last write, as the bytes of a file of its own.
    std::optional<std::string> Copy();
    void Close();

    const std::string& Path() const { return path; }
    const std::string& Error() const { return error; }

private:
    int ReadWith(const std::string& options, StoredValues& values);
    bool OpenForWriting();
    bool Execute(const char* sql);
    bool Apply(const Change& change);

    std::string path;
    std::string error;
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* erase = nullptr;
};
