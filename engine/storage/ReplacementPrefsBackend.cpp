/*
 * Rescues what the unusable file still yields into memory, moves that file aside and opens a new
 * store at its path. Until that succeeds, reads and writes go to the memory store, and each write
 * is followed by another try. On success the memory values are copied into the new file, and from
 * then on Current() returns the file store.
 */
#include "engine/storage/ReplacementPrefsBackend.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/storage/SqlitePrefsBackend.h"

#include <stdexcept>
#include <system_error>

namespace {
// SQLite's name for the rollback journal of a store; a journal left beside a new store would be
// played into it.
std::filesystem::path JournalOf(const std::filesystem::path& path)
{
    return path.string() + "-journal";
}

// A name beside `path` that nothing has yet.
std::filesystem::path AsideName(const std::filesystem::path& path)
{
    // For a file named prefs the result is "prefs.unusable." and the time stamp; if that is taken,
    // "-2", "-3" and so on are added.
    const std::string stem = path.string() + ".unusable." + DateTime::ToStampText(DateTime::Now());
    std::filesystem::path aside = stem;
    std::error_code ignored;
    // The journal name is tested too, since the journal is moved to the matching name and a rename
    // could otherwise replace an earlier one.
    for (int copy = 2;
         std::filesystem::exists(aside, ignored) || std::filesystem::exists(JournalOf(aside), ignored);
         ++copy)
        aside = stem + "-" + std::to_string(copy);
    return aside;
}
} // namespace

ReplacementPrefsBackend::ReplacementPrefsBackend(std::filesystem::path path) : _path(std::move(path))
{
    // Has to run before TryToReplace, which moves the file away from _path. The result is not
    // needed: whatever was read before a failure is already in _memory.
    SqlitePrefsBackend::CopyReadable(_path, _memory);
    TryToReplace();
}

// Defined here, where SqlitePrefsBackend is a complete type, because the header only declares it
// and unique_ptr needs the full type to delete it.
ReplacementPrefsBackend::~ReplacementPrefsBackend() = default;

PlayerPrefsBackend& ReplacementPrefsBackend::Current()
{
    if (_file)
        return *_file;
    return _memory;
}

void ReplacementPrefsBackend::TryToReplace()
{
    std::string reason;
    // A later try passes this step when nothing is left at the path. If an earlier Open failed
    // after creating a file, that file is moved aside as well.
    if (MoveAside(reason)) {
        try {
            _file = SqlitePrefsBackend::Open(_path);
        } catch (const std::runtime_error& error) {
            reason = error.what();
        }
    }
    if (!_file) {
        // Tries repeat with each write, so without this flag a folder that stays unwritable would
        // fill the log.
        if (!_failureLogged)
            Debug::LogError(
                Format("PlayerPrefs: cannot make a new store at {0} ({1}); preferences are kept in "
                       "memory and every write tries again",
                       _path.string(), reason));
        _failureLogged = true;
        return;
    }
    // _memory already holds the change that led to this try, so the copy carries it into the file.
    // _memory is not read again afterwards.
    _memory.CopyInto(*_file);
    Debug::Log(Format("PlayerPrefs: a new store is in use at {0}", _path.string()));
}

bool ReplacementPrefsBackend::MoveAside(std::string& reason)
{
    // Each on its own: a journal left by an earlier try must not reach the new store either.
    const std::filesystem::path aside = AsideName(_path);
    // The journal is left alone when the store itself cannot be moved, so the two are not
    // separated by that failure.
    return MoveIfPresent(_path, aside, reason) && MoveIfPresent(JournalOf(_path), JournalOf(aside), reason);
}

bool ReplacementPrefsBackend::MoveIfPresent(const std::filesystem::path& from,
                                            const std::filesystem::path& to, std::string& reason)
{
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and is itself moved. A missing file counts as success, which lets a store without a journal
    // pass.
    if (std::filesystem::symlink_status(from, error).type() == std::filesystem::file_type::not_found)
        return true;
    std::filesystem::rename(from, to, error);
    if (error) {
        reason = Format("cannot move {0} aside: {1}", from.string(), error.message());
        return false;
    }
    Debug::LogWarning(Format("PlayerPrefs: the unusable {0} is kept as {1}", from.string(), to.string()));
    return true;
}

std::optional<int> ReplacementPrefsBackend::GetInt(std::string_view key)
{
    return Current().GetInt(key);
}

std::optional<std::string> ReplacementPrefsBackend::GetString(std::string_view key)
{
    return Current().GetString(key);
}

bool ReplacementPrefsBackend::HasKey(std::string_view key)
{
    return Current().HasKey(key);
}

void ReplacementPrefsBackend::SetInt(std::string_view key, int value)
{
    Write([&](PlayerPrefsBackend& store) { store.SetInt(key, value); });
}

void ReplacementPrefsBackend::SetString(std::string_view key, std::string_view value)
{
    Write([&](PlayerPrefsBackend& store) { store.SetString(key, value); });
}

void ReplacementPrefsBackend::DeleteKey(std::string_view key)
{
    Write([&](PlayerPrefsBackend& store) { store.DeleteKey(key); });
}

void ReplacementPrefsBackend::CopyKey(std::string_view from, std::string_view to)
{
    Write([&](PlayerPrefsBackend& store) { store.CopyKey(from, to); });
}

void ReplacementPrefsBackend::DeleteAll()
{
    Write([](PlayerPrefsBackend& store) { store.DeleteAll(); });
}

template <typename Change>
void ReplacementPrefsBackend::Write(const Change& change)
{
    // The change goes in before the retry, so a store made by that retry receives it through
    // CopyInto. Once _file is set, changes go straight to the file and no retry follows.
    change(Current());
    if (!_file)
        TryToReplace();
}
