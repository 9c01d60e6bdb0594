#pragma once

#include "engine/storage/PlayerPrefsBackend.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Preferences in one SQLite table. Every write is one statement in autocommit mode, so each is
// committed atomically by itself; all statements are prepared once, values are only ever bound.
class SqlitePrefsBackend final : public PlayerPrefsBackend
{
public:
    // Opens or creates the store, creating missing folders. Throws std::runtime_error with the reason
    // when the file cannot be opened, is not a database, fails its integrity check or is read-only;
    // the file itself is never changed or removed then.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& path);
    // Reads the integers and texts of a store that cannot be opened for writing (read-only, or its
    // table has another form) into `into`, opening the file read-only. False when nothing can be read;
    // the file is never changed.
    static bool CopyReadable(const std::filesystem::path& path, PlayerPrefsBackend& into);

    std::optional<int> GetInt(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;
    bool HasKey(std::string_view key) override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void CopyKey(std::string_view from, std::string_view to) override;
    void DeleteAll() override;
    // Writes are committed as they happen; there is nothing left to save.
    void Save() override {}

private:
    struct CloseDatabase
    {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit SqlitePrefsBackend(Database database);
    static void CheckIntegrity(sqlite3* database);
    Statement Prepare(const char* sql) const;
    // Steps the select to the key's row; false when there is none (or the read failed, logged).
    bool Find(std::string_view key);
    void LogFailure(std::string_view action) const;

    // Declared first so that it is closed after the statements are finalised.
    Database _database;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    Statement _copy;
    Statement _deleteAll;
};
