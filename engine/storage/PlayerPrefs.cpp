#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/storage/MemoryPrefsBackend.h"
#include "engine/storage/SqlitePrefsBackend.h"

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<PlayerPrefsBackend>& Store()
{
    static std::unique_ptr<PlayerPrefsBackend> store;
    return store;
}
} // namespace

bool PlayerPrefs::OpenFile(const std::filesystem::path& path)
{
    // The old store is closed first: reopening the same file must not find it still held.
    Store().reset();
    try {
        Store() = SqlitePrefsBackend::Open(path);
        return true;
    } catch (const std::runtime_error& error) {
        Debug::LogError(Format("PlayerPrefs: cannot use {0} ({1}); the file is left as it is and preferences "
                               "are kept in memory for this run",
                               path.string(), error.what()));
        Store() = std::make_unique<MemoryPrefsBackend>();
        return false;
    }
}

void PlayerPrefs::UseMemory()
{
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
    if (!Store())
        UseMemory();
    return *Store();
}
