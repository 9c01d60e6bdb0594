#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/storage/JsonUtility.h"
#include "game/configs/BoatConfig.h"
#include "game/configs/FishConfig.h"
#include "game/configs/LocationConfig.h"
#include "game/configs/RareConfig.h"
#include "game/configs/RodConfig.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Configs;

// The five configuration assets as JSON files in the data folder, the stand-in for what the editor
// makes. An asset that is missing or unreadable is logged and leaves its table empty: play goes on.
class ConfigAssets
{
public:
    static constexpr const char* kRodFile = "rods.json";
    static constexpr const char* kFishFile = "fish.json";
    static constexpr const char* kLocationFile = "locations.json";
    static constexpr const char* kBoatFile = "boats.json";
    static constexpr const char* kRareFile = "rarities.json";

    // data/ of the folder named by the environment variable FISHING_CONTENT_DIR when it is set, else
    // content/data beside the executable, else share/fishing/content/data of the install prefix,
    // else content/data of the source tree.
    static std::filesystem::path DataDir();

    // Reads all five assets from the folder; every table is there, empty where its file failed.
    static ConfigAssets Load(const std::filesystem::path& dataDir);

    // Reads one asset file into a table. False, with an error line and the table unchanged, when
    // the file is missing or is not a JSON object.
    template <typename Table>
    static bool Read(const std::filesystem::path& file, Table& table);

    // Writes a table's asset file whole or not at all: a temporary file beside it, renamed over it.
    // False, with an error line and the old file kept, when that fails.
    template <typename Table>
    static bool Write(const Table& table, const std::filesystem::path& file);

    // Hands the assets to the scene's Configs.
    void AssignTo(Configs& configs) const;

    std::shared_ptr<::RodConfig> RodConfig = std::make_shared<::RodConfig>();
    std::shared_ptr<::FishConfig> FishConfig = std::make_shared<::FishConfig>();
    std::shared_ptr<::LocationConfig> LocationConfig = std::make_shared<::LocationConfig>();
    std::shared_ptr<::BoatConfig> BoatConfig = std::make_shared<::BoatConfig>();
    std::shared_ptr<::RareConfig> RareConfig = std::make_shared<::RareConfig>();

private:
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static bool WriteText(const std::filesystem::path& file, const std::string& compactJson);
};

template <typename Table>
bool ConfigAssets::Read(const std::filesystem::path& file, Table& table)
{
    const std::optional<std::string> text = ReadText(file);
    if (!text)
        return false;
    try {
        JsonUtility::FromJsonOverwrite(*text, table);
        return true;
    } catch (const JsonError& error) {
        Debug::LogError(Format("Config asset '{0}' cannot be read, its table stays as it was: {1}",
                               file.string(), error.what()));
        return false;
    }
}

template <typename Table>
bool ConfigAssets::Write(const Table& table, const std::filesystem::path& file)
{
    return WriteText(file, JsonUtility::ToJson(table));
}
