/*
 * Forwards each preference call to one process-wide backend, which OpenFile or UseMemory installs
 * and Backend creates on first use. OpenFile tries the SQLite store first and falls back to a
 * replacement store when that throws. A second, non-owning pointer marks the fallback case, so the
 * status queries can tell it from an ordinary store. Both pointers have to change together.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/storage/MemoryPrefsBackend.h"
#include "engine/storage/ReplacementPrefsBackend.h"
#include "engine/storage/SqlitePrefsBackend.h"

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<PlayerPrefsBackend>& Store()
{
    static std::unique_ptr<PlayerPrefsBackend> store;
    return store;
}

// The store, when it stands in for a file that could not be used.
ReplacementPrefsBackend*& Replacement()
{
    // Points into the object owned by Store(), so it has to be cleared or set again whenever that
    // store is replaced, or it would dangle.
    static ReplacementPrefsBackend* replacement = nullptr;
    return replacement;
}
} // namespace

bool PlayerPrefs::OpenFile(const std::filesystem::path& path)
{
    // The old store is closed first: reopening the same file must not find it still held.
    Replacement() = nullptr;
    Store().reset();
    try {
        Store() = SqlitePrefsBackend::Open(path);
        return true;
    } catch (const std::runtime_error& error) {
        Debug::LogError(Format("PlayerPrefs: cannot use {0} ({1})", path.string(), error.what()));
        auto replacement = std::make_unique<ReplacementPrefsBackend>(path);
        // Taken before the move below, which empties the local pointer but leaves the object at
        // the same address.
        Replacement() = replacement.get();
        Store() = std::move(replacement);
        return false;
    }
}

bool PlayerPrefs::wasFileUnusable()
{
    return Replacement() != nullptr;
}

bool PlayerPrefs::isWritingToFile()
{
    // Without a replacement, the backend's type gives the answer, and Backend() may create a
    // memory store here. A replacement is asked instead, because its answer changes once its new
    // file is made.
    return Replacement() == nullptr ? dynamic_cast<SqlitePrefsBackend*>(&Backend()) != nullptr
                                    : Replacement()->isWritingToFile();
}

void PlayerPrefs::UseMemory()
{
    Replacement() = nullptr;
    Store() = std::make_unique<MemoryPrefsBackend>();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Backend().GetInt(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Backend().SetInt(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    auto value = Backend().GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::optional<std::string> PlayerPrefs::FindString(std::string_view key)
{
    return Backend().GetString(key);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Backend().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Backend().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Backend().DeleteKey(key);
}

void PlayerPrefs::CopyKey(std::string_view from, std::string_view to)
{
    Backend().CopyKey(from, to);
}

void PlayerPrefs::DeleteAll()
{
    Backend().DeleteAll();
}

void PlayerPrefs::Save()
{
    Backend().Save();
}

PlayerPrefsBackend& PlayerPrefs::Backend()
{
    // This makes each accessor usable before OpenFile, at the price of values that last only as
    // long as the process.
    if (!Store())
        UseMemory();
    return *Store();
}
