/*
 * Reads a whole table into a map over a short-lived read-only connection, and writes batches of
 * changes over one that stays open between calls, along with its prepared statements. Both share
 * `db`, and a read closes it at the end, so reading belongs before the first write or after Close.
 * A failed write closes the connection too, and the next one opens it again.
 */
#include "platform/store/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace {

/// The `type` column: the index in StoredValue.
enum Type { INT, DOUBLE, FLOAT, BOOL, STRING };

// Runs at every opening, hence IF NOT EXISTS. The value column has no declared type, so SQLite
// keeps integers, reals and text as they were bound, which RowValue relies on.
constexpr const char* SET_UP =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID";

// The length is asked for after the text, as fetching the text may convert the value. Taking it
// from SQLite keeps zero bytes inside a string.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

/// A number beyond the type's range is its nearest end.
int ColumnInt(sqlite3_stmt* row, int column) {
    // Read as 64 bits, since sqlite3_column_int keeps just the low 32: 4294967297 would become 1,
    // but here becomes 2147483647.
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
}

float ColumnFloat(sqlite3_stmt* row, int column) {
    return static_cast<float>(std::clamp<double>(sqlite3_column_double(row, column), -FLT_MAX, FLT_MAX));
}

/// Nothing for a row whose value does not match its type.
std::optional<StoredValue> RowValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int held = sqlite3_column_type(row, 2);
    const bool number = held == SQLITE_INTEGER || held == SQLITE_FLOAT;
    if (type == INT && held == SQLITE_INTEGER) return ColumnInt(row, 2);
    if (type == BOOL && held == SQLITE_INTEGER) return sqlite3_column_int64(row, 2) != 0;
    if (type == DOUBLE && number) return sqlite3_column_double(row, 2);
    if (type == FLOAT && number) return ColumnFloat(row, 2);
    if (type == STRING && held == SQLITE_TEXT) return ColumnText(row, 2);
    // An unknown type number ends here as well. ReadWith skips such a row and goes on, so one odd
    // row does not fail the read.
    return std::nullopt;
}

// When preparing fails, the statement stays null, the loop is skipped and that status is returned.
// SQLITE_DONE becomes SQLITE_OK, so callers test for a single success value.
template <class OnRow>
int Query(sqlite3* db, const char* sql, OnRow onRow) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (statement && (status = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    sqlite3_finalize(statement);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

// SQLITE_STATIC means SQLite makes no copy, so the text must outlive the step that uses it.
void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void Bind(sqlite3_stmt* statement, int index, int number) {
    sqlite3_bind_int(statement, index, number);
}

void Bind(sqlite3_stmt* statement, int index, double number) {
    sqlite3_bind_double(statement, index, number);
}

}  // namespace

SaveFile::Health SaveFile::Read(StoredValues& values) {
    if (!FileExists(path)) return Health::Missing;
    int status = ReadWith("mode=ro", values);
    // In a read-only folder SQLite cannot make its side files; with no journal to replay, it needs none.
    const bool needsSideFiles = status == SQLITE_CANTOPEN || status == SQLITE_READONLY;
    // With immutable=1 SQLite ignores a -wal file, so if one were there its commits would be
    // missed without any error.
    if (needsSideFiles && !FileExists(path + "-wal")) status = ReadWith("immutable=1", values);
    if (status == SQLITE_OK) return Health::Sound;

    // The read may have failed after some rows were stored, and the caller must not get half a
    // save.
    values.clear();
    // A missing table gives SQLITE_ERROR, which counts as damage. Other failures, such as a lock
    // or a denied opening, say nothing against the contents.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    return damaged ? Health::Damaged : Health::Unreadable;
}

int SaveFile::ReadWith(const std::string& options, StoredValues& values) {
    // SQLite decodes %20 in a file URI but takes a plus sign literally.
    const std::string uri = "file:" + Replace(EscapeUrl(path), "+", "%20") + "?" + options;
    int status = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool intact = false;
    if (status == SQLITE_OK) {
        // A sound file gives the single row "ok". `intact` starts false, so getting no row counts
        // as corrupt too.
        status = Query(db, "PRAGMA integrity_check(1)", [&](auto* row) { intact = ColumnText(row, 0) == "ok"; });
    }
    if (status == SQLITE_OK && !intact) status = SQLITE_CORRUPT;
    if (status == SQLITE_OK) {
        status = Query(db, "SELECT key, type, value FROM store", [&](auto* row) {
            if (auto value = RowValue(row)) values[ColumnText(row, 0)] = std::move(*value);
        });
    }
    // Taken from the status and not from the connection, which knows nothing of the SQLITE_CORRUPT
    // set above.
    error = sqlite3_errstr(status);
    Close();
    return status;
}

bool SaveFile::Write(const std::vector<Change>& changes) {
    // IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway through
    // the changes.
    bool written = (db || OpenForWriting()) && Execute("BEGIN IMMEDIATE");
    for (const Change& change : changes) written = written && Apply(change);
    if (written && Execute("COMMIT")) return true;

    // Closing rolls back, and the next attempt starts afresh.
    error = db ? sqlite3_errmsg(db) : error;
    Close();
    return false;
}

bool SaveFile::OpenForWriting() {
    // A new file appears whole, so a file without the table is always a damaged one.
    if (!FileExists(path)) {
        // The empty database is built in memory and its bytes are then written out as the new
        // file. An in-memory database cannot use WAL, so SET_UP runs again on the real file below.
        const auto empty = sqlite3_open(":memory:", &db) == SQLITE_OK && Execute(SET_UP) ? Copy() : std::nullopt;
        Close();
        error = "cannot create " + path;
        if (!empty || !WriteFileAtomically(path, *empty)) return false;
    }
    return sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && Execute(SET_UP) &&
           sqlite3_prepare_v2(db, "REPLACE INTO store VALUES(?, ?, ?)", -1, &put, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "DELETE FROM store WHERE key = ?", -1, &erase, nullptr) == SQLITE_OK;
}

bool SaveFile::Execute(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveFile::Apply(const Change& change) {
    const auto& [key, value] = change;
    sqlite3_stmt* statement = value ? put : erase;
    Bind(statement, 1, key);
    if (value) {
        // The index must agree with Type, which RowValue checks on reading: `true` is stored as
        // type 3 with value 1.
        Bind(put, 2, static_cast<int>(value->index()));
        // Overload resolution picks the Bind: a bool goes in as an int, a float as a double.
        std::visit([this](const auto& held) { Bind(put, 3, held); }, *value);
    }
    sqlite3_step(statement);
    // Resetting returns the error of the last step, and readies the statement for the next change.
    return sqlite3_reset(statement) == SQLITE_OK;
}

std::optional<std::string> SaveFile::Copy() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = db ? sqlite3_serialize(db, "main", &size, 0) : nullptr;
    if (!bytes) return std::nullopt;
    std::string copy(reinterpret_cast<char*>(bytes), size);
    sqlite3_free(bytes);
    return copy;
}

// Statements go before the connection, which sqlite3_close would refuse to close while any remain.
// The exchanges leave nulls, so calling this again does nothing.
void SaveFile::Close() {
    sqlite3_finalize(std::exchange(put, nullptr));
    sqlite3_finalize(std::exchange(erase, nullptr));
    sqlite3_close(std::exchange(db, nullptr));
}
