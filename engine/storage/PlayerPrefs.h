#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class PlayerPrefsBackend;

// The device's key-value preferences store. A key holds an integer or a text: reading it as the other
// type gives the default, and setting it as the other type replaces it. Until OpenFile or UseMemory is
// called, values are kept in memory.
class PlayerPrefs
{
public:
    // Uses the SQLite store at path (created with its folders when missing). When the file cannot be
    // used (not a store, damaged, a folder, read-only), the reason is logged as an error, the file is
    // moved aside under a new name beside it, never deleted, and a new store is made at the path with
    // what could still be read from the old one; while that cannot be made, values are kept in memory
    // and every write tries again. Returns whether the file was usable.
    static bool OpenFile(const std::filesystem::path& path);
    // Whether the last OpenFile found its file unusable.
    static bool wasFileUnusable();
    // Whether values reach a file: false for a memory store, and while a replacement cannot be made.
    static bool isWritingToFile();
    // Replaces the store by a new, empty memory store (tests).
    static void UseMemory();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The text under the key; none when the key is missing or holds something else.
    static std::optional<std::string> FindString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Keeps the value of `from` under `to` too, as it is stored (also a value of neither type, which
    // another program may have written); nothing when `from` is missing.
    static void CopyKey(std::string_view from, std::string_view to);
    static void DeleteAll();
    // Every write is already committed in the file store; kept for callers that ask for a flush.
    static void Save();

private:
    static PlayerPrefsBackend& Backend();
};
