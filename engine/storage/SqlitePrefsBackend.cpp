/*
 * Stores preferences in a single SQLite table, prefs, with one row per key. Open validates the
 * file and creates the table before the constructor prepares the statements that each later call
 * reuses. Each call binds its key, steps its statement and lets a guard reset it on return.
 * Problems while opening are thrown as std::runtime_error, whereas failures of later reads and
 * writes are only logged. CopyReadable works apart from this, reading an existing file without
 * changing its values.
 */
#include "engine/storage/SqlitePrefsBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {
// Another process holding the file (a second instance of the game) is waited for this long.
constexpr int kBusyTimeoutMilliseconds = 2000;
// Counted in bytes of the integrity report.
constexpr size_t kMaxReportLength = 200;

// Returns a statement to its ready, unbound state when the call that used it ends.
struct StatementReset
{
    sqlite3_stmt* statement;
    ~StatementReset()
    {
        // The reset ends the statement's run, so a finished read does not keep its lock on the
        // file. Bindings survive a reset and are therefore cleared separately.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end afterwards.
    // The explicit size means the view needs no terminating zero.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}
} // namespace

void SqlitePrefsBackend::CloseDatabase::operator()(sqlite3* database) const
{
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so the
    // statements have to be destroyed first.
    sqlite3_close(database);
}

void SqlitePrefsBackend::FinalizeStatement::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& path)
{
    std::error_code folderError;
    // A bare file name has no parent path, and there is then no folder to create.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError)
        throw std::runtime_error(Format("cannot create its folder: {0}", folderError.message()));

    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that handle must be closed too.
    Database database(handle);
    // The handle is null only when SQLite could not allocate it; the message then comes from the
    // result code alone.
    if (opened != SQLITE_OK)
        throw std::runtime_error(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(opened));
    // Set before the first statement runs, so the integrity check and the table creation also wait
    // for a lock.
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    // SQLite may open a write-protected file read-only although read-write was asked for, and
    // still report success, so this has to be tested separately.
    if (sqlite3_db_readonly(handle, "main") == 1)
        throw std::runtime_error("the file is read-only");
    // Checked before anything is written, so that a damaged file is left exactly as it was.
    CheckIntegrity(handle);
    // The table has to exist before the constructor runs, as preparing a statement on a missing
    // table fails. An existing table is left as it is.
    if (sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(handle));
    return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(std::move(database)));
}

// Returns true only when the rows were read to the end. Values copied before a read error stay in
// `into`, so a false result does not mean that nothing was copied.
bool SqlitePrefsBackend::CopyReadable(const std::filesystem::path& path, PlayerPrefsBackend& into)
{
    sqlite3* handle = nullptr;
    // Without the create flag, a missing file is an error here and no empty one is made.
    const int opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const Database database(handle);
    if (opened != SQLITE_OK)
        return false;
    try {
        CheckIntegrity(handle);
    } catch (const std::runtime_error&) {
        return false;
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs", -1, &rows, nullptr) != SQLITE_OK)
        return false;
    // Declared after the database, so it is destroyed first and the connection can close.
    const Statement select(rows);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (key == nullptr)
            continue;
        const sqlite3_int64 number = sqlite3_column_int64(rows, 1);
        switch (sqlite3_column_type(rows, 1)) {
        case SQLITE_INTEGER:
            // An integer outside the int range, such as 3000000000, is skipped rather than cut
            // down to a wrong value.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                into.SetInt(key, static_cast<int>(number));
            break;
        case SQLITE_TEXT:
            // The length comes from SQLite, so a text with a zero byte inside is copied whole.
            into.SetString(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                            static_cast<size_t>(sqlite3_column_bytes(rows, 1))));
            break;
        default:
            // A value of another type stays only in the file that is kept aside.
            break;
        }
    }
    // Any other result means that stepping stopped on an error.
    return step == SQLITE_DONE;
}

// Members are initialised in the order of their declaration, so _database has to be declared
// before the statements, whose Prepare calls use it. Destruction runs the other way round and
// finalizes the statements before the connection closes. If one Prepare throws, the members
// already built are released and the error leaves Open.
SqlitePrefsBackend::SqlitePrefsBackend(Database database)
    : _database(std::move(database)), _select(Prepare("SELECT value FROM prefs WHERE key = ?1")),
      _upsert(Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      _delete(Prepare("DELETE FROM prefs WHERE key = ?1")),
      // The value is copied inside the store, so that a blob or a real stays what it was.
      _copy(Prepare("INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1 "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      _deleteAll(Prepare("DELETE FROM prefs"))
{}

void SqlitePrefsBackend::CheckIntegrity(sqlite3* database)
{
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &handle, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    const Statement check(handle);
    // A sound database gives the single row "ok". Only the first row is read, as it is enough to
    // tell the two cases apart. A file that is not a database fails with an error here or in the
    // prepare above.
    if (sqlite3_step(handle) != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(database));
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(handle, 0));
    std::string verdict = result ? result : "";
    if (verdict == "ok")
        return;
    // The report runs over several lines; the log gets one line of it, cut short.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    // A report of 500 bytes is cut to 200, while a shorter one keeps its length.
    verdict.resize(std::min(verdict.size(), kMaxReportLength));
    throw std::runtime_error(Format("integrity check failed: {0}", verdict));
}

SqlitePrefsBackend::Statement SqlitePrefsBackend::Prepare(const char* sql) const
{
    sqlite3_stmt* handle = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(_database.get()));
    return Statement(handle);
}

std::optional<int> SqlitePrefsBackend::GetInt(std::string_view key)
{
    // Declared before Find so that each return path resets the statement, and only after the
    // column has been read.
    const StatementReset reset{_select.get()};
    if (!Find(key) || sqlite3_column_type(_select.get(), 0) != SQLITE_INTEGER)
        return std::nullopt;
    // The file may have been written by something else: a wider integer is not an int.
    const sqlite3_int64 value = sqlite3_column_int64(_select.get(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> SqlitePrefsBackend::GetString(std::string_view key)
{
    const StatementReset reset{_select.get()};
    if (!Find(key) || sqlite3_column_type(_select.get(), 0) != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select.get(), 0));
    const int size = sqlite3_column_bytes(_select.get(), 0);
    // The text belongs to the statement and becomes invalid at the reset, so it is copied into the
    // result before the guard runs.
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool SqlitePrefsBackend::HasKey(std::string_view key)
{
    const StatementReset reset{_select.get()};
    // The value's type is not looked at, so a key whose value is neither integer nor text also
    // counts.
    return Find(key);
}

void SqlitePrefsBackend::SetInt(std::string_view key, int value)
{
    const StatementReset reset{_upsert.get()};
    // A failed bind skips the step, so no half-bound row is written. The caller learns of a
    // failure only through the log.
    if (!BindText(_upsert.get(), 1, key) || sqlite3_bind_int(_upsert.get(), 2, value) != SQLITE_OK ||
        sqlite3_step(_upsert.get()) != SQLITE_DONE)
        LogFailure(Format("write key \"{0}\"", key));
}

void SqlitePrefsBackend::SetString(std::string_view key, std::string_view value)
{
    const StatementReset reset{_upsert.get()};
    if (!BindText(_upsert.get(), 1, key) || !BindText(_upsert.get(), 2, value) ||
        sqlite3_step(_upsert.get()) != SQLITE_DONE)
        LogFailure(Format("write key \"{0}\"", key));
}

void SqlitePrefsBackend::DeleteKey(std::string_view key)
{
    const StatementReset reset{_delete.get()};
    // Deleting a missing key also ends in SQLITE_DONE and logs nothing.
    if (!BindText(_delete.get(), 1, key) || sqlite3_step(_delete.get()) != SQLITE_DONE)
        LogFailure(Format("delete key \"{0}\"", key));
}

void SqlitePrefsBackend::CopyKey(std::string_view from, std::string_view to)
{
    const StatementReset reset{_copy.get()};
    // When `from` is missing, the inner SELECT yields no row, so nothing is written and `to` keeps
    // its old value. An existing `to` is overwritten.
    if (!BindText(_copy.get(), 1, from) || !BindText(_copy.get(), 2, to) ||
        sqlite3_step(_copy.get()) != SQLITE_DONE)
        LogFailure(Format("copy key \"{0}\" to \"{1}\"", from, to));
}

void SqlitePrefsBackend::DeleteAll()
{
    const StatementReset reset{_deleteAll.get()};
    if (sqlite3_step(_deleteAll.get()) != SQLITE_DONE)
        LogFailure("delete all keys");
}

// Leaves _select standing on the found row so that the caller can read column 0. The caller has to
// hold a StatementReset on _select, or the next bind would fail on a statement still in use.
bool SqlitePrefsBackend::Find(std::string_view key)
{
    if (!BindText(_select.get(), 1, key)) {
        LogFailure(Format("read key \"{0}\"", key));
        return false;
    }
    const int step = sqlite3_step(_select.get());
    // A failed read is logged but returns false like a missing key, so callers fall back to their
    // defaults.
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        LogFailure(Format("read key \"{0}\"", key));
    return step == SQLITE_ROW;
}

void SqlitePrefsBackend::LogFailure(std::string_view action) const
{
    // sqlite3_errmsg describes the latest call on the connection, so this has to run right after
    // the failure, before other calls replace the message.
    Debug::LogError(Format("PlayerPrefs: cannot {0}: {1}", action, sqlite3_errmsg(_database.get())));
}
