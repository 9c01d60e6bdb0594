/*
 * Checks the configuration assets in two ways: the real content tables are consistent with one
 * another, and reading and writing them survives bad files. Each test starts with the content
 * loaded from the data folder and an empty temporary folder for its own files. Failures are
 * expected to be logged and to leave the previous table or file in place, so many checks look at
 * the log as well as the result.
 */
#include "engine/core/GameObject.h"
#include "engine/storage/JsonUtility.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/Configs.h"
#include "tests/game_configs/ConfigsTest.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text)
{
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the caller reads it. Binary mode keeps the bytes as given on each platform.
    std::ofstream(file, std::ios::binary) << text;
}

class ConfigAssetsTest : public ConfigsTest
{
protected:
    // Loaded anew for each test, so a test may change these tables without affecting the next one.
    ConfigAssets content = ConfigAssets::Load(ConfigAssets::DataDir());
    TempFolder folder;
};

TEST_F(ConfigAssetsTest, ContentAssetsLoadWithTheExpectedTables)
{
    // Checked before anything else can log, so an entry here comes from loading the content.
    EXPECT_TRUE(log.entries().empty());
    const auto& fish = content.FishConfig->FishDatas();
    EXPECT_GE(fish.size(), 15u);
    std::set<std::string> fishIds, fishRarities;
    for (const auto& row : fish) {
        // insert() reports false for an id already in the set, which is how a duplicate row is
        // found.
        EXPECT_TRUE(fishIds.insert(row.Id).second) << row.Id;
        fishRarities.insert(row.Rare);
        EXPECT_GT(row.PricePerKilo, 0.0f) << row.Id;
        // Together with the next check this gives 0 < WeightMin <= WeightMax; a fish of one fixed
        // weight is allowed.
        EXPECT_LT(0.0f, row.WeightMin) << row.Id;
        EXPECT_LE(row.WeightMin, row.WeightMax) << row.Id;
        EXPECT_FALSE(row.Icon.empty() || row.Prefab.empty()) << row.Id;
    }
    EXPECT_GE(fishRarities.size(), 4u);
    for (const std::string& rarity : fishRarities) {
        // The colour itself is dropped: the call is made because it logs an error for a rarity
        // without a row, which the next line looks for.
        content.RareConfig->GetColor(rarity);
        EXPECT_FALSE(log.Contains(LogType::Error, "no have rare" + rarity)) << rarity;
    }

    const auto& rods = content.RodConfig->RodDatas();
    EXPECT_GE(rods.size(), 4u);
    EXPECT_NE(content.RodConfig->GetRodData("rod_1"), nullptr);
    // A negative limit means no limit, and exactly one rod in the table may have it.
    EXPECT_EQ(std::count_if(rods.begin(), rods.end(), [](const auto& rod) { return rod.WeightMax < 0; }), 1);
    EXPECT_GE(content.BoatConfig->BoatDatas().size(), 2u);

    const auto& places = content.LocationConfig->LocationData;
    ASSERT_GE(places.size(), 4u);
    EXPECT_EQ(places[0].Name, "sea");
    // For the islands, position, id and name must agree: the entry at index 2 has Id 2 and the
    // name "island_2". Index 0 is the sea and is checked by name above.
    for (size_t i = 1; i < places.size(); ++i) {
        EXPECT_EQ(places[i].Id, static_cast<int>(i));
        EXPECT_EQ(places[i].Name, "island_" + std::to_string(i));
        EXPECT_FALSE(places[i].Title.empty());
    }
}

TEST_F(ConfigAssetsTest, EveryRarityAPlaceCanGiveHasAFishForEveryRod)
{
    // Walks each combination of place, rarity and rod. A rarity without a fish light enough for
    // some rod would give a null fish for that pairing, so a new rod or chance row has to fit the
    // fish table too.
    for (const auto& place : content.LocationConfig->LocationData) {
        ASSERT_FALSE(place.ChanceData.empty()) << place.Name;
        for (const auto& chance : place.ChanceData) {
            // Only a positive weight gives a rarity a share in the draw; a zero row would list
            // something that cannot come up.
            EXPECT_GT(chance.Weight, 0) << place.Name << " " << chance.Rare;
            for (const auto& rod : content.RodConfig->RodDatas()) {
                // Receives the weight of the drawn fish; the test needs just the fish, so the
                // value goes unused.
                float weight = 0;
                EXPECT_NE(content.FishConfig->GetRandomFish(chance.Rare, rod.WeightMax, weight), nullptr)
                    << place.Name << " " << chance.Rare << " " << rod.Id;
            }
        }
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ConfigAssetsTest, WrittenAssetsReadBackTheSameTables)
{
    // The sheet id and fetch record are changed from the loaded state, so that finding them in the
    // copy proves they went through the file.
    content.FishConfig->SetSheetId("sheet");
    content.FishConfig->RestoreFetchRecord("01/02/2024 10:00:00", true);
    ASSERT_TRUE(ConfigAssets::Write(*content.FishConfig, folder / ConfigAssets::kFishFile));
    ASSERT_TRUE(ConfigAssets::Write(*content.RodConfig, folder / ConfigAssets::kRodFile));
    ASSERT_TRUE(ConfigAssets::Write(*content.BoatConfig, folder / ConfigAssets::kBoatFile));
    ASSERT_TRUE(ConfigAssets::Write(*content.LocationConfig, folder / ConfigAssets::kLocationFile));
    ASSERT_TRUE(ConfigAssets::Write(*content.RareConfig, folder / ConfigAssets::kRareFile));
    // Written again over the file that is there.
    ASSERT_TRUE(ConfigAssets::Write(*content.FishConfig, folder / ConfigAssets::kFishFile));

    const ConfigAssets copy = ConfigAssets::Load(folder.path());
    EXPECT_TRUE(log.entries().empty());
    // The tables are compared as JSON text, which covers each serialised field without naming it
    // here.
    EXPECT_EQ(JsonUtility::ToJson(*copy.FishConfig), JsonUtility::ToJson(*content.FishConfig));
    EXPECT_EQ(JsonUtility::ToJson(*copy.RodConfig), JsonUtility::ToJson(*content.RodConfig));
    EXPECT_EQ(JsonUtility::ToJson(*copy.BoatConfig), JsonUtility::ToJson(*content.BoatConfig));
    EXPECT_EQ(JsonUtility::ToJson(*copy.LocationConfig), JsonUtility::ToJson(*content.LocationConfig));
    EXPECT_EQ(JsonUtility::ToJson(*copy.RareConfig), JsonUtility::ToJson(*content.RareConfig));
    EXPECT_EQ(copy.FishConfig->sheetId(), "sheet");
    EXPECT_TRUE(copy.FishConfig->lastFetchSuccessful());
    // Nothing but the five assets is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 5);
}

TEST_F(ConfigAssetsTest, FailedWriteKeepsWhatIsThereAndLeavesNoTemporaryFile)
{
    // A folder in the asset's place cannot be replaced by a file.
    fs::create_directory(folder / ConfigAssets::kFishFile);
    // A file inside lets the test see that the folder's content outlives the failed write.
    WriteFile(folder / ConfigAssets::kFishFile / "keep", "x");
    EXPECT_FALSE(ConfigAssets::Write(*content.FishConfig, folder / ConfigAssets::kFishFile));
    EXPECT_TRUE(fs::exists(folder / ConfigAssets::kFishFile / "keep"));
    // One entry is the folder itself; a second would be a temporary file left over from the
    // attempt.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    // A second way to fail: the parent folder does not exist, so there is nowhere to write.
    EXPECT_FALSE(ConfigAssets::Write(*content.RodConfig, folder / "missing" / ConfigAssets::kRodFile));
    // One line for each of the two failed writes.
    EXPECT_EQ(CountLines(LogType::Error, "cannot be written, the old file stays: "), 2);
}

TEST_F(ConfigAssetsTest, MissingAssetsAreLoggedAndGiveEmptyTablesThatStaySafe)
{
    // The temporary folder is still empty, so all five assets are missing at once.
    const ConfigAssets assets = ConfigAssets::Load(folder.path());
    // The message is matched with the full path, so each of the five files needs its own entry.
    for (const char* file : {ConfigAssets::kFishFile, ConfigAssets::kRodFile, ConfigAssets::kBoatFile,
                             ConfigAssets::kLocationFile, ConfigAssets::kRareFile})
        EXPECT_TRUE(log.Contains(
            LogType::Error,
            Format("Config asset '{0}' is missing or cannot be opened, its table stays as it was",
                   (folder / file).string())))
            << file;
    // The tables exist though they are empty, so lookups can be made without null checks and
    // answer with nothing: no row, no rarity, or white as the colour.
    EXPECT_TRUE(assets.FishConfig->FishDatas().empty());
    EXPECT_EQ(assets.RodConfig->GetRodData("rod_1"), nullptr);
    EXPECT_TRUE(assets.BoatConfig->BoatDatas().empty());
    EXPECT_EQ(assets.LocationConfig->GetRare(-1), std::nullopt);
    EXPECT_EQ(assets.RareConfig->GetColor("common"), Color::white());
}

TEST_F(ConfigAssetsTest, UnreadableAssetIsLoggedAndLeavesTheTableAsItWas)
{
    // Taken before the bad reads, as the state the table must still have after each of them.
    const std::string before = JsonUtility::ToJson(*content.FishConfig);
    // Three kinds of bad content: text that is no JSON, an empty file, and valid JSON whose top
    // level is an array instead of an object.
    for (const std::string text : {"not json", "", "[1,2]"}) {
        WriteFile(folder / ConfigAssets::kFishFile, text);
        // Without this the second round would find two matching lines and fail the count of one.
        log.Clear();
        EXPECT_FALSE(ConfigAssets::Read(folder / ConfigAssets::kFishFile, *content.FishConfig)) << text;
        EXPECT_EQ(CountLines(LogType::Error, "cannot be read, its table stays as it was"), 1) << text;
        EXPECT_EQ(JsonUtility::ToJson(*content.FishConfig), before) << text;
    }
}

TEST_F(ConfigAssetsTest, EnvironmentVariableMovesTheContentFolder)
{
    // Read before the variable is changed, as the value to compare with in the last block.
    const fs::path built = ConfigAssets::DataDir();
    EXPECT_EQ(built.filename(), "data");
    EXPECT_TRUE(fs::exists(built / ConfigAssets::kFishFile));
    {
        // The override lasts for this block. The variable names the content folder, and "data" is
        // appended to it: the folder returned need not exist.
        const ScopedEnvironment moved("FISHING_CONTENT_DIR", folder.path().string());
        EXPECT_EQ(ConfigAssets::DataDir(), folder / "data");
    }
    {
        // An empty value counts as not set, so the built-in folder is used instead of a bare
        // "data".
        const ScopedEnvironment empty("FISHING_CONTENT_DIR", "");
        EXPECT_EQ(ConfigAssets::DataDir(), built);
    }
}

TEST_F(ConfigAssetsTest, ConfigsInstanceReachesTheAssignedTables)
{
    auto& configs = GameObject::Create("Configs").AddComponent<Configs>();
    content.AssignTo(configs);
    ASSERT_EQ(Configs::Instance(), &configs);
    // These compare pointers, so the instance must hand out the very tables that were loaded and
    // not equal copies.
    EXPECT_EQ(Configs::Instance()->FishConfig, content.FishConfig);
    EXPECT_EQ(Configs::Instance()->RodConfig, content.RodConfig);
    EXPECT_EQ(Configs::Instance()->BoatConfig, content.BoatConfig);
    EXPECT_EQ(Configs::Instance()->LocationConfig, content.LocationConfig);
    EXPECT_EQ(Configs::Instance()->RareConfig, content.RareConfig);
}
} // namespace
