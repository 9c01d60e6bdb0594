#pragma once

#include "engine/core/Engine.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/main/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>

// Progress records that a test puts where the game reads its record when it boots.
namespace StoredRecord {
// A record whose tutorial is done: for sessions that play something other than the tutorial, whose
// highlight would otherwise stand over the screen.
inline SaveData TutorialCompleted(SaveData record = SaveData())
{
    record.TutorialState = TutorialState::Complete;
    record.isTutorialCompleted = true;
    return record;
}

// Into the preferences the engine uses now (the fixtures' memory), before the engine boots.
inline void StoreNow(const SaveData& record)
{
    PlayerPrefs::SetString(SaveManager::kSaveKey, JsonUtility::ToJson(record));
}

// Into the preferences file of a data folder, for the next run of the game there.
inline void StoreIn(const std::filesystem::path& dataDir, const SaveData& record)
{
    std::filesystem::create_directories(dataDir);
    Engine engine;
    ASSERT_TRUE(PlayerPrefs::OpenFile(dataDir / "prefs.sqlite"));
    StoreNow(record);
    PlayerPrefs::UseMemory();
}
} // namespace StoredRecord
