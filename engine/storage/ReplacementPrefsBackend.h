#pragma once

#include "engine/storage/MemoryPrefsBackend.h"
#include "engine/storage/PlayerPrefsBackend.h"

#include <filesystem>
#include <memory>
#include <optional>

class SqlitePrefsBackend;

// The store in place of a file that could not be used (garbage, a folder, read-only, damaged): the
// file is moved aside, never deleted, and a new store is made at its path, starting with whatever
// could still be read from the old one. While the new store cannot be made (the folder is not
// writable), values are kept in memory and every write tries again; once it can, they are all
// written to it.
class ReplacementPrefsBackend final : public PlayerPrefsBackend
{
public:
    explicit ReplacementPrefsBackend(std::filesystem::path path);
    ~ReplacementPrefsBackend() override;

    // Whether the new store is in use (else values are only in memory).
    bool isWritingToFile() const { return _file != nullptr; }

    std::optional<int> GetInt(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;
    bool HasKey(std::string_view key) override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void CopyKey(std::string_view from, std::string_view to) override;
    void DeleteAll() override;
    void Save() override {}

private:
    PlayerPrefsBackend& Current();
    // Makes a change where values are kept now; without a file yet, tries again to make one.
    template <typename Change>
    void Write(const Change& change);
    // Moves the unusable file aside and makes the new store, once; logged the first time it fails.
    void TryToReplace();
    // The unusable file (and its journal) under a new name beside it; false, with the reason, when
    // it cannot be moved.
    bool MoveAside(std::string& reason);
    static bool MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::string& reason);

    std::filesystem::path _path;
    MemoryPrefsBackend _memory;
    std::unique_ptr<SqlitePrefsBackend> _file;
    bool _failureLogged = false;
};
