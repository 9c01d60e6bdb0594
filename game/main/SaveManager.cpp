/*
 * Keeps one progress record in memory and stores it as JSON text under kSaveKey. Initialize loads
 * the record and then creates the persistent object, whose Update turns SaveSoon requests into
 * writes. Data hands the record out by reference, so callers change it in place. Pause, quit and
 * destruction write at once, whether or not a change is pending.
 */
#include "game/main/SaveManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonError.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ui/Notification.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// Writes of changes wait this long after the last write, so that a burst of changes is one write.
constexpr double kSecondsBetweenWrites = 1.0;

// Holds null until a record is loaded or Data() is first called, so other code goes through
// Data().
std::unique_ptr<SaveData>& Record()
{
    static PerRun<std::unique_ptr<SaveData>> record;
    return record;
}

// Changes not yet written, and when the record was last written (real time of the run).
struct PendingWrite
{
    bool changed = false;
    // Empty until the first write, which lets the first change go out without a wait.
    std::optional<double> lastWrite;
};

PerRun<PendingWrite>& Pending()
{
    static PerRun<PendingWrite> pending;
    return pending;
}

// A stored record that is not read whole is kept under its own key, so a later fix can still
// recover what the player had. Gives the key.
std::string KeepAside()
{
    // The time stamp after ".unreadable." keeps copies made at different times apart.
    const std::string key =
        std::string(SaveManager::kSaveKey) + ".unreadable." + DateTime::ToStampText(DateTime::Now());
    // This has to happen before the next SaveGameData, which replaces the text under kSaveKey.
    PlayerPrefs::CopyKey(SaveManager::kSaveKey, key);
    return key;
}

void StartAfresh(const std::string& reason)
{
    const std::string key = KeepAside();
    Debug::LogError("The stored progress could not be read (" + reason + "); it is kept under \"" + key +
                    "\" and a new record starts");
}

// Joins the names for the log: "money" and "rods" give "money, rods", and an empty list gives
// empty text.
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace

SaveData& SaveManager::Data()
{
    // A caller that comes before the load or after Reset gets a record with the starting values.
    if (!Record())
        Record() = std::make_unique<SaveData>();
    return *Record();
}

void SaveManager::Reset()
{
    Record().reset();
    // The cast reaches the struct inside the wrapper; a fresh value clears both the flag and the
    // time of the last write.
    static_cast<PendingWrite&>(Pending()) = PendingWrite();
}

void SaveManager::SaveSoon()
{
    Pending().changed = true;
}

void SaveManager::Initialize()
{
    static_cast<PendingWrite&>(Pending()) = PendingWrite();
    // The load comes before the object exists, because that object's callbacks write whatever
    // record is held.
    LoadGameData();
    GameObject& object = GameObject::Create("Save Manager");
    object.AddComponent<SaveManager>();
    GameObject::DontDestroyOnLoad(object);
}

void SaveManager::LoadGameData()
{
    // Filled apart from the current record, which is replaced only once reading has ended. Without
    // a stored key the starting values stand and nothing is logged.
    auto record = std::make_unique<SaveData>();
    if (PlayerPrefs::HasKey(kSaveKey))
        ReadStoredRecord(*record);
    Record() = std::move(record);
}

void SaveManager::ReadStoredRecord(SaveData& record)
{
    const std::optional<std::string> text = PlayerPrefs::FindString(kSaveKey);
    if (!text) {
        StartAfresh("it is not text");
        return;
    }
    // Empty text counts as no record, so nothing is logged or copied.
    if (text->empty())
        return;
    try {
        // Gives the names of the members that were reset. One bad member therefore does not cost
        // the whole record; only a thrown JsonError leads to StartAfresh.
        const std::vector<std::string> reset = JsonUtility::FromJsonOverwrite(*text, record);
        if (!reset.empty())
            Debug::LogError("The stored progress had members that could not be read and were reset (" +
                            Listed(reset) + "); the stored text is kept under \"" + KeepAside() + "\"");
    } catch (const JsonError& error) {
        StartAfresh(error.what());
    }
}

void SaveManager::TellPlayerOfUnusableStore()
{
    if (!PlayerPrefs::wasFileUnusable())
        return;
    const char* message = PlayerPrefs::isWritingToFile()
                              ? "The save file could not be used. It is kept aside and a new one has begun."
                              : "Progress cannot be saved at the moment.";
    Debug::LogWarning(Format("Told the player: {0}", message));
    Notification::Show(message);
}

void SaveManager::SaveGameData()
{
    PlayerPrefs::SetString(kSaveKey, JsonUtility::ToJson(Data()));
    // Every write passes here, so one forced by a pause also settles the pending change and
    // restarts the one-second wait.
    Pending().changed = false;
    Pending().lastWrite = Time::state().unscaledTime;
}

void SaveManager::Update()
{
    // With the last write at 10.0, a change at 10.3 is written in the first update at 11.0 or
    // later; a change at 12.5 goes out in the next update.
    const PendingWrite& pending = Pending();
    if (pending.changed &&
        (!pending.lastWrite || Time::state().unscaledTime - *pending.lastWrite >= kSecondsBetweenWrites))
        SaveGameData();
}

void SaveManager::OnDestroy()
{
    // Writes without looking at the flag, so changes made through Data() without SaveSoon are
    // stored too.
    SaveGameData();
}

void SaveManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveGameData();
}

void SaveManager::OnApplicationQuit()
{
    SaveGameData();
}
