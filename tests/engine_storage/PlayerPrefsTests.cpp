/*
 * Checks PlayerPrefs, a store of integers and texts by key, both in memory and in an SQLite file.
 * PlayerPrefs is global state, so each fixture goes back to the memory store after a test. The
 * first group runs the same rules against both stores; the second covers the file itself: values
 * surviving a reopen, writes being in the file on return, and recovery from a file that cannot be
 * used. In that recovery the old file is moved aside unchanged, readable values are carried over,
 * and a new store takes its place. OpenFile returns false in such a case even though the new store
 * may already work.
 */
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// Binary mode keeps the bytes exact for the comparisons. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

enum class Store
{
    Memory,
    Sqlite,
};

// The same rules hold for the memory store and the file store.
class PlayerPrefsStoreTest : public testing::TestWithParam<Store>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Store::Sqlite)
            ASSERT_TRUE(PlayerPrefs::OpenFile(folder / "prefs.db"));
        else
            PlayerPrefs::UseMemory();
    }
    // Runs before the members are destroyed, so PlayerPrefs has left the file by the time the
    // temporary folder goes.
    void TearDown() override { PlayerPrefs::UseMemory(); }

    TempFolder folder;
    LogCapture log;
};

TEST_P(PlayerPrefsStoreTest, MissingKeyGivesTheDefault)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("GameLaunchCount"));
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "");
    EXPECT_EQ(PlayerPrefs::GetString("saveData", "none"), "none");
}

TEST_P(PlayerPrefsStoreTest, IntegersAndTextsAreSeparateTypes)
{
    PlayerPrefs::SetInt("key", 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("key"));
    EXPECT_EQ(PlayerPrefs::GetInt("key", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetString("key", "default"), "default");

    // A key holds one value of one type: storing a text displaces the integer. The text 12 is not
    // converted on reading, so GetInt gives the default 7.
    PlayerPrefs::SetString("key", "12");
    EXPECT_EQ(PlayerPrefs::GetString("key"), "12");
    EXPECT_EQ(PlayerPrefs::GetInt("key", 7), 7);
}

TEST_P(PlayerPrefsStoreTest, SettingReplacesTheValue)
{
    PlayerPrefs::SetInt("GameLaunchCount", 2);
    PlayerPrefs::SetInt("GameLaunchCount", 3);
    PlayerPrefs::SetString("saveData", "{\"money\":1}");
    PlayerPrefs::SetString("saveData", "");
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 3);
    // An empty text is a stored value, not a missing one, so the default is not used.
    EXPECT_TRUE(PlayerPrefs::HasKey("saveData"));
    EXPECT_EQ(PlayerPrefs::GetString("saveData", "default"), "");
}

TEST_P(PlayerPrefsStoreTest, KeysAndValuesAreTakenLiterally)
{
    // The key would end a statement if it were pasted into SQL. The later key holds the wildcards
    // of LIKE and GLOB, and its first word alone must not find it. The empty key is allowed too.
    const std::string sqlKey = "x'); DROP TABLE prefs; --";
    const std::string quotedValue = "it's \"quoted\" ' OR '1'='1";
    PlayerPrefs::SetInt("other", 1);
    PlayerPrefs::SetString(sqlKey, quotedValue);
    PlayerPrefs::SetInt("", 4);
    PlayerPrefs::SetString("Ключ %_*", "Значение");

    EXPECT_EQ(PlayerPrefs::GetString(sqlKey), quotedValue);
    EXPECT_EQ(PlayerPrefs::GetInt(""), 4);
    EXPECT_EQ(PlayerPrefs::GetString("Ключ %_*"), "Значение");
    EXPECT_FALSE(PlayerPrefs::HasKey("Ключ"));
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
    EXPECT_TRUE(log.entries().empty());
}

TEST_P(PlayerPrefsStoreTest, DeleteKeyRemovesOnlyThatKey)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was not set has no effect on the others.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "x");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_P(PlayerPrefsStoreTest, CopyKeyKeepsTheValueAndItsType)
{
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetString("text", "{}");
    PlayerPrefs::SetString("old", "replaced");
    // The copy keeps the integer type, which is why FindString finds no text under it. Copying
    // over an existing key replaces its value, and copying a missing key creates nothing.
    PlayerPrefs::CopyKey("count", "count.copy");
    PlayerPrefs::CopyKey("text", "old");
    PlayerPrefs::CopyKey("missing", "missing.copy");
    EXPECT_EQ(PlayerPrefs::GetInt("count.copy"), 3);
    EXPECT_EQ(PlayerPrefs::FindString("count.copy"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::FindString("old"), "{}");
    EXPECT_EQ(PlayerPrefs::GetString("text"), "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing.copy"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsStoreTest, testing::Values(Store::Memory, Store::Sqlite),
                         [](const testing::TestParamInfo<Store>& info) {
                             return info.param == Store::Memory ? "Memory" : "Sqlite";
                         });

class PlayerPrefsFileTest : public testing::Test
{
protected:
    void TearDown() override { PlayerPrefs::UseMemory(); }

    TempFolder folder;
    LogCapture log;
    // Must be declared after folder, which it is built from. The data folder does not exist yet,
    // so opening the store has to create it.
    std::filesystem::path path = folder / "data" / "prefs.db";
};

TEST_F(PlayerPrefsFileTest, ValuesSurviveReopeningTheFile)
{
    // Longer than the largest page SQLite supports, 65536 bytes, so the text has to be spread over
    // several pages.
    const std::string saveText(100000, 's');
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetString("saveData", saveText);
    PlayerPrefs::SetString("deleted", "x");
    PlayerPrefs::DeleteKey("deleted");

    // Switching to the empty memory store first proves that the values read below come from the
    // file.
    PlayerPrefs::UseMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("max"));
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), saveText);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    EXPECT_TRUE(log.entries().empty());
}

// A copy of the file taken right after a call returns is what a crash at that moment would leave.
TEST_F(PlayerPrefsFileTest, EachWriteIsInTheFileWhenItReturns)
{
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("GameLaunchCount", 2);
    PlayerPrefs::SetString("saveData", "{}");
    const auto snapshot = folder / "snapshot.db";
    // Copies the database file alone, while the store is still open. Data held in a side file or
    // awaiting a later commit would be missing from the copy.
    std::filesystem::copy_file(path, snapshot);
    PlayerPrefs::DeleteAll();
    const auto afterDeleteAll = folder / "after-delete-all.db";
    std::filesystem::copy_file(path, afterDeleteAll);

    ASSERT_TRUE(PlayerPrefs::OpenFile(snapshot));
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "{}");
    ASSERT_TRUE(PlayerPrefs::OpenFile(afterDeleteAll));
    EXPECT_FALSE(PlayerPrefs::HasKey("GameLaunchCount"));
}

// The files beside `file` whose names start with its name and ".unusable.".
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file)
{
    // A journal moved aside with its store has the same prefix and is listed too. Directory order
    // is unspecified, so a caller expecting several entries must sort them.
    std::vector<std::filesystem::path> kept;
    const std::string prefix = file.filename().string() + ".unusable.";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(prefix))
            kept.push_back(entry.path());
    return kept;
}

TEST_F(PlayerPrefsFileTest, UnusableFileIsMovedAsideAndANewStoreTakesItsPlace)
{
    // A real store whose pages past the header are overwritten.
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    // 200 values of 100 characters make at least 20000 bytes, enough to pass the size check below.
    for (int i = 0; i < 200; ++i)
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::UseMemory();
    std::string damaged = ReadBytes(path);
    ASSERT_GT(damaged.size(), 8192u);
    // The first 4096 bytes stay intact, so the file still begins like a database and the damage
    // lies further in. The other case is no database from its first byte.
    std::fill(damaged.begin() + 4096, damaged.end(), '\xA5');

    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not-a-database.db", std::string(5000, 'x')},
        {"damaged-pages.db", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / c.name;
        WriteBytes(file, c.bytes);
        // Drops earlier messages so that entry 0 is the first one from this opening.
        log.Clear();

        // False says the old file was unusable, not that there is no store: isWritingToFile
        // already holds for the new one.
        EXPECT_FALSE(PlayerPrefs::OpenFile(file));
        EXPECT_TRUE(PlayerPrefs::wasFileUnusable());
        EXPECT_TRUE(PlayerPrefs::isWritingToFile());
        ASSERT_FALSE(log.entries().empty());
        EXPECT_EQ(log.entries()[0].type, LogType::Error);
        EXPECT_NE(log.entries()[0].text.find(file.string()), std::string::npos) << log.entries()[0].text;
        const std::vector<std::filesystem::path> kept = KeptAside(file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), c.bytes);
        // The damaged file did contain key0 once; nothing of it may appear in the new store.
        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));

        PlayerPrefs::SetInt("GameLaunchCount", 2);
        // The second opening finds a sound store, so it succeeds and clears the flag that the
        // first one set.
        ASSERT_TRUE(PlayerPrefs::OpenFile(file));
        EXPECT_FALSE(PlayerPrefs::wasFileUnusable());
        EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
        PlayerPrefs::UseMemory();
        // Checked again after writing, since the new store must not share the file that was put
        // aside.
        EXPECT_EQ(ReadBytes(kept[0]), c.bytes);
    }
}

// SQLite would play a journal found beside the new store into it. (A journal beside a damaged file
// is SQLite's own business: opening the file deletes or plays it.)
TEST_F(PlayerPrefsFileTest, JournalBesideAnUnusableStoreGoesAsideWithIt)
{
    // Creates a folder at the store's own path, which makes the store unusable while the journal
    // beside it is an ordinary file.
    std::filesystem::create_directories(path);
    WriteBytes(path.string() + "-journal", std::string(600, 'j'));
    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetInt("GameLaunchCount", 2);
    std::vector<std::filesystem::path> kept = KeptAside(path);
    // A name sorts before the same name with something appended, so the store comes first and its
    // journal second. Both must carry the same suffix to remain a pair.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1], kept[0].string() + "-journal");
    EXPECT_EQ(ReadBytes(kept[1]), std::string(600, 'j'));
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
}

TEST_F(PlayerPrefsFileTest, FolderInPlaceOfTheFileIsMovedAsideWithWhatItHolds)
{
    std::filesystem::create_directories(path);
    WriteBytes(path / "keep", "mine");
    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    PlayerPrefs::SetString("saveData", "{}");
    const std::vector<std::filesystem::path> kept = KeptAside(path);
    ASSERT_EQ(kept.size(), 1u);
    // The folder is moved whole, so the file inside keeps its name and content.
    EXPECT_EQ(ReadBytes(kept[0] / "keep"), "mine");
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "{}");
}

// A store that reads but cannot be written as it is (here its table has no key column to write by):
// what it holds goes on in the new store.
TEST_F(PlayerPrefsFileTest, WhatAnUnusableStoreStillHoldsIsCarriedIntoTheNewOne)
{
    std::filesystem::create_directories(path.parent_path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    // The rows hold a text, an integer and a blob. The first two are types PlayerPrefs knows and
    // are carried over; the blob is left behind in the file put aside.
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE prefs (key TEXT, value);"
                           "INSERT INTO prefs VALUES ('saveData', '{\"money\":5}'), ('GameLaunchCount', 4), "
                           "('blob', X'00FF')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), R"({"money":5})");
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 4);
    // The new store opens normally, so the values were written to it and not just held in memory.
    // The count of one kept file below shows that this opening moved nothing aside.
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("blob"));
    EXPECT_EQ(KeptAside(path).size(), 1u);
}

TEST_F(PlayerPrefsFileTest, StoreThatCannotBeMadeYetIsTriedAgainAtEveryWrite)
{
    const auto blocker = folder / "data";
    // A plain file named data blocks the folder of that name, so neither the old path nor a
    // replacement store can be created.
    WriteBytes(blocker, "a file where the folder should be");
    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    EXPECT_FALSE(PlayerPrefs::isWritingToFile());
    PlayerPrefs::SetString("saveData", "{}");
    PlayerPrefs::SetInt("GameLaunchCount", 2);
    // Until a file can be made, values are held in memory and read back from there.
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "{}");
    // The opening and both writes fail to reach a file, but the message is logged once, not per
    // attempt.
    EXPECT_EQ(std::count_if(log.entries().begin(), log.entries().end(),
                            [](const LogEntry& entry) {
                                return entry.text.find("cannot make a new store") != std::string::npos;
                            }),
              1);

    std::filesystem::remove(blocker);
    // With the obstacle gone, this write creates the store and brings along what was set earlier:
    // saveData is found after reopening although it was not set again.
    PlayerPrefs::SetInt("GameLaunchCount", 3);
    EXPECT_TRUE(PlayerPrefs::isWritingToFile());
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetString("saveData"), "{}");
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 3);
}
} // namespace
