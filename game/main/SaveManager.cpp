#include "game/main/SaveManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/storage/JsonError.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"

#include <ctime>
#include <memory>

namespace {
std::unique_ptr<SaveData>& Record()
{
    static PerRun<std::unique_ptr<SaveData>> record;
    return record;
}

// An unreadable record is kept under its own key, so a later fix can still recover it.
std::string BackupKey()
{
    const std::time_t now = DateTime::Clock::to_time_t(DateTime::Now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return std::string(SaveManager::kSaveKey) + ".unreadable." + stamp;
}
} // namespace

SaveData& SaveManager::Data()
{
    if (!Record())
        Record() = std::make_unique<SaveData>();
    return *Record();
}

void SaveManager::Reset()
{
    Record().reset();
}

void SaveManager::Initialize()
{
    LoadGameData();
    GameObject& object = GameObject::Create("Save Manager");
    object.AddComponent<SaveManager>();
    GameObject::DontDestroyOnLoad(object);
}

void SaveManager::LoadGameData()
{
    const std::string text = PlayerPrefs::GetString(kSaveKey, "");
    auto record = std::make_unique<SaveData>();
    if (!text.empty()) {
        try {
            JsonUtility::FromJsonOverwrite(text, *record);
        } catch (const JsonError& error) {
            const std::string backupKey = BackupKey();
            PlayerPrefs::SetString(backupKey, text);
            Debug::LogError("The stored progress could not be read (" + std::string(error.what()) +
                            "); it is kept under \"" + backupKey + "\" and a new record starts");
            record = std::make_unique<SaveData>();
        }
    }
    Record() = std::move(record);
}

void SaveManager::SaveGameData()
{
    PlayerPrefs::SetString(kSaveKey, JsonUtility::ToJson(Data()));
}

void SaveManager::OnDestroy()
{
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
