/*
 * Runs the command that refills a table asset from a CSV file or a downloaded sheet page. The
 * fixture copies the shipped assets to a temporary folder, and the command works there in process.
 * Successful runs are checked by loading the assets again; refused runs by comparing the bytes of
 * every file in the folder with a snapshot taken before. The derived fixture adds a loopback HTTPS
 * host for the download path.
 */
#include "app/sheets/LocalizationAsset.h"
#include "app/sheets/RefillCommand.h"
#include "engine/core/Debug.h"
#include "game/configs/ConfigAssets.h"
#include "sheets/CVSLoader.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
// This page keeps the id "fish_1" and brings in "eel", so a refill has a kept, an added and some
// removed rows to report.
constexpr const char* kFishPage = "id,name,price_per_kilo,weight_min,weight_max,rare\n"
                                  "fish_1,Sprat,2.5,0.1,0.3,common\n"
                                  "eel,Eel,9,1,4,rare\n";
constexpr const char* kFishPageWithoutRare = "id,name,price_per_kilo,weight_min,weight_max\n"
                                             "fish_1,Sprat,2.5,0.1,0.3\n";
constexpr const char* kFishPageWithUnreadablePrice = "id,name,price_per_kilo,weight_min,weight_max,rare\n"
                                                     "fish_1,Sprat,cheap,0.1,0.3,common\n";
// The blank name ends the reading of that column, which leaves one name for two ids.
constexpr const char* kFishPageWithShortName = "id,name,price_per_kilo,weight_min,weight_max,rare\n"
                                               "fish_1,Sprat,2.5,0.1,0.3,common\n"
                                               "eel,,9,1,4,rare\n";

std::string ReadBytes(const std::filesystem::path& file)
{
    // Binary mode gives the bytes as stored, so a changed line end counts as a difference too.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// A data folder with copies of the shipped assets, and the command run against it in process.
class RefillCommandTest : public testing::Test
{
protected:
    RefillCommandTest()
    {
        // The table assets; the folders beside them (models, clips) are not the tool's.
        for (const auto& entry : std::filesystem::directory_iterator(ConfigAssets::DataDir()))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), data / entry.path().filename());
    }

    // The loader keeps host and request options for the whole process. Left as a test set them,
    // they would carry over into the tests that run next.
    ~RefillCommandTest() override
    {
        Sheets::CVSLoader::SetHost(_defaultHost);
        Sheets::CVSLoader::SetRequestOptions({});
    }

    int Run(std::vector<std::string> arguments)
    {
        out.str("");
        err.str("");
        // This comes last and points each run at the copied assets. It also means that a trailing
        // "--sheet" is followed by "--data-dir", which must not be taken for its value.
        arguments.insert(arguments.end(), {"--data-dir", data.path().string()});
        // The false says that the output is not a terminal; the download test relies on it when it
        // expects no carriage return in the progress text.
        return RefillCommand(out, err, false).Run(arguments);
    }

    std::string WritePage(const std::string& name, const std::string& csv)
    {
        const std::filesystem::path file = pages / name;
        std::ofstream(file, std::ios::binary) << csv;
        return file.string();
    }

    // Keyed by file name, so comparing two snapshots shows changed content as well as a file that
    // was added, such as a leftover temporary one, or lost.
    std::map<std::string, std::string> DataBytes() const
    {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            bytes[entry.path().filename().string()] = ReadBytes(entry.path());
        return bytes;
    }

    TempFolder data;
    // Kept apart from the data folder, so that the CSV files a test writes do not show up in
    // DataBytes.
    TempFolder pages;
    LogCapture log;
    std::ostringstream out;
    std::ostringstream err;

private:
    // Initialised before the constructor body and before a test can run the command, so it holds
    // the address to go back to.
    const std::string _defaultHost = Sheets::CVSLoader::host();
};

TEST_F(RefillCommandTest, CsvRefillRewritesTheAssetThatTheGameLoadsWithEditorFieldsKeptByIndex)
{
    const ConfigAssets before = ConfigAssets::Load(data.path());
    const std::vector<FishConfig::FishData> oldRows = before.FishConfig->FishDatas();
    // The summary checked at the end names two removed rows besides the one that stays, so the
    // shipped table needs at least three.
    ASSERT_GE(oldRows.size(), 3u);

    ASSERT_EQ(Run({"fish", "--csv", WritePage("fish.csv", kFishPage)}), RefillCommand::kRefilled)
        << err.str();

    const ConfigAssets after = ConfigAssets::Load(data.path());
    const std::vector<FishConfig::FishData>& rows = after.FishConfig->FishDatas();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Id, "eel");
    EXPECT_EQ(rows[1].Name, "Eel");
    EXPECT_FLOAT_EQ(rows[1].PricePerKilo, 9.0f);
    EXPECT_FLOAT_EQ(rows[1].WeightMax, 4.0f);
    EXPECT_EQ(rows[1].Rare, "rare");
    // Icon and prefab are not in the CSV page. They stay with the row index and not with the id,
    // so "eel" at index 1 takes over those of the former row 1.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Icon, oldRows[i].Icon);
        EXPECT_EQ(rows[i].Prefab, oldRows[i].Prefab);
    }
    // Not a download: the fetch record is the one the asset had.
    EXPECT_EQ(after.FishConfig->lastFetchTime(), before.FishConfig->lastFetchTime());

    EXPECT_NE(out.str().find("fish.json: " + std::to_string(oldRows.size()) + " rows -> 2 rows"),
              std::string::npos)
        << out.str();
    // The line end right after the id shows that "eel" is the only row added; "fish_1" was there
    // before and must not be listed.
    EXPECT_NE(out.str().find("added: eel\n"), std::string::npos) << out.str();
    // No line end is expected here, since a longer shipped table would have more removed ids after
    // these two.
    EXPECT_NE(out.str().find("removed: fish_2, fish_3"), std::string::npos) << out.str();
}

TEST_F(RefillCommandTest, FailedRefillLeavesEveryAssetByteIdenticalAndExitsNonZero)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // kBadArguments stands for a command line that is wrong in itself, kFailed for a
        // well-formed one whose page cannot be used.
        int status;
        std::string message;
    };
    // Cases with "f.csv" name a file that is not written here: the arguments must be rejected
    // before it is opened. In the short localisation row, "ui_sell" has a text for "en" but none
    // for "de".
    const std::vector<Case> cases{
        {{"fish", "--csv", WritePage("no-rare.csv", kFishPageWithoutRare)},
         RefillCommand::kFailed,
         "Not have cell with key: 'rare'"},
        {{"fish", "--csv", WritePage("short.csv", kFishPageWithShortName)},
         RefillCommand::kFailed,
         "Column 'name' has 1 values for 2 ids"},
        {{"localisation", "--csv", WritePage("short-row.csv", "item,en,de\nui_sell,Sell\n")},
         RefillCommand::kFailed,
         "'ui_sell' has no value for 'de'"},
        {{"rods", "--csv", WritePage("empty.csv", "")},
         RefillCommand::kFailed,
         "Not have cell with key: 'id'"},
        {{"fish", "--csv", (pages / "absent.csv").string()},
         RefillCommand::kFailed,
         "cannot read the CSV file"},
        {{"whales", "--csv", WritePage("any.csv", kFishPage)},
         RefillCommand::kBadArguments,
         "unknown table 'whales'"},
        {{"fish"}, RefillCommand::kBadArguments, "give either --sheet or --csv"},
        {{"fish", "--sheet", "s", "--csv", "f.csv"},
         RefillCommand::kBadArguments,
         "give either --sheet or --csv"},
        {{"fish", "--csv", "f.csv", "--page", "3"},
         RefillCommand::kBadArguments,
         "--page and --host go with --sheet"},
        {{"fish", "--sheet"}, RefillCommand::kBadArguments, "--sheet needs a value"},
        {{"fish", "--sheet", "s", "--sheet", "t"}, RefillCommand::kBadArguments, "--sheet is given twice"},
        {{"fish", "boats", "--sheet", "s"}, RefillCommand::kBadArguments, "one table at a time"},
        {{"fish", "--sheet", "s", "--host", "http://evil.example"},
         RefillCommand::kBadArguments,
         "--host takes"},
        {{"fish", "--sheet", "s", "--host", "host/path?x"}, RefillCommand::kBadArguments, "--host takes"},
    };
    // One snapshot serves all cases, because each of them must leave the folder as it found it.
    const auto before = DataBytes();
    for (const Case& test : cases) {
        // Some cases have a single argument, so the second is used only if it exists.
        const std::string what =
            test.arguments[0] + " " + (test.arguments.size() > 1 ? test.arguments[1] : "");
        EXPECT_EQ(Run(test.arguments), test.status) << what << "\n" << err.str();
        EXPECT_NE(err.str().find(test.message), std::string::npos) << what << "\n" << err.str();
        EXPECT_EQ(DataBytes(), before) << what;
    }
}

// The table would hold 0 for each of these; the designer is told which cells they are instead.
TEST_F(RefillCommandTest, PageWithUnreadableNumbersIsRefusedWithEveryCellListed)
{
    // Rows count from 1 with the header as row 1, so "cheap" is in row 2. 1e39 is a well-formed
    // number but exceeds the float range, which ends near 3.4e38, and "1 000" has a space inside.
    // The last line is good and must not be reported.
    const std::string fish = WritePage("fish.csv", "id,name,price_per_kilo,weight_min,weight_max,rare\n"
                                                   "a,A,cheap,0.1,NaN,common\n"
                                                   "b,B,inf,1e39,1 000,common\n"
                                                   "c,C,2,0.5,1,common\n");
    // 99999999999 is above 2147483647, the largest 32-bit int, and 1.5 is a number but not a whole
    // one. Both must be refused instead of being cut to fit.
    const std::string rods =
        WritePage("rods.csv", "id,name,description,price,bait_speed,luck,stability,resilience,weight_max\n"
                              "rod_1,Cane,Light,99999999999,1,1,1,1,5\n"
                              "rod_2,Glass,Bends,1.5,1,1,1,1,5\n"
                              "rod_3,Gold,Heavy,150,1,1,1,1,-1\n");
    const auto before = DataBytes();

    EXPECT_EQ(Run({"fish", "--csv", fish}), RefillCommand::kFailed);
    // The five cells lie in three columns and two rows, so the check must go on after the first
    // bad cell and the first bad column.
    for (const char* line : {R"(column 'price_per_kilo', row 2: "cheap" is not a number)",
                             R"(column 'price_per_kilo', row 3: "inf" is not a number)",
                             R"(column 'weight_min', row 3: "1e39" is not a number)",
                             R"(column 'weight_max', row 2: "NaN" is not a number)",
                             R"(column 'weight_max', row 3: "1 000" is not a number)"})
        EXPECT_NE(err.str().find(line), std::string::npos) << line << "\n" << err.str();
    EXPECT_EQ(err.str().find("row 4"), std::string::npos) << err.str();

    EXPECT_EQ(Run({"rods", "--csv", rods}), RefillCommand::kFailed);
    EXPECT_NE(err.str().find(R"(column 'price', row 2: "99999999999" is not a whole number)"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(R"(column 'price', row 3: "1.5" is not a whole number)"), std::string::npos)
        << err.str();
    EXPECT_EQ(DataBytes(), before);
}

TEST_F(RefillCommandTest, PageWithoutRowsABlankIdOrATwiceUsedIdIsRefused)
{
    // The header carries its own line end, so used alone it makes a page with headers and no data.
    constexpr const char* kHeader = "id,name,price_per_kilo,weight_min,weight_max,rare\n";
    // A column read ends at the first empty cell, so a blank id in row 3 would silently lose "c"
    // and "d" below it. That is why the message lists them. Row numbers again include the header:
    // the two "a" lines are rows 2 and 4.
    const struct
    {
        const char* name;
        std::string page;
        std::string message;
    } cases[] = {
        {"no rows", kHeader, "the page has no rows: no id under 'id' in row 1"},
        {"blank id",
         std::string(kHeader) + "a,A,1,1,2,common\n,B,1,1,2,common\nc,C,1,1,2,common\nd,D,1,1,2,common\n",
         "'id' is blank in row 3, and the ids below it would be dropped: c, d"},
        {"twice", std::string(kHeader) + "a,A,1,1,2,common\nb,B,1,1,2,common\na,C,1,1,2,common\n",
         "the id 'a' stands in more than one row: 2, 4"},
        {"localisation twice", "item,en\nui_buy,Buy\nui_buy,Get\n",
         "the id 'ui_buy' stands in more than one row: 2, 3"},
    };
    const auto before = DataBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start of the case name picks the table, because the localisation page has its ids
        // under "item" and not under "id".
        const std::string table = std::string(c.name).starts_with("localisation") ? "localisation" : "fish";
        EXPECT_EQ(Run({table, "--csv", WritePage("page.csv", c.page)}), RefillCommand::kFailed);
        EXPECT_NE(err.str().find("the page is refused"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(DataBytes(), before);
    }
}

TEST_F(RefillCommandTest, IdThatMovesToAnotherRowIsWarnedOfRowByRow)
{
    // The rows are copied, as the loaded assets are a temporary that is gone after this statement.
    const std::vector<FishConfig::FishData> shipped = ConfigAssets::Load(data.path()).FishConfig->FishDatas();
    ASSERT_GE(shipped.size(), 2u);
    // The new id takes row 1, the second shipped id stays in row 2 and the first moves from row 1
    // to row 3. Only that last one may be warned of. These numbers count table rows without the
    // header, unlike those in messages about the page.
    const std::string page = "id,name,price_per_kilo,weight_min,weight_max,rare\nnew,New,1,1,2,common\n" +
                             shipped[1].Id + ",B,1,1,2,common\n" + shipped[0].Id + ",A,1,1,2,common\n";

    ASSERT_EQ(Run({"fish", "--csv", WritePage("moved.csv", page)}), RefillCommand::kRefilled) << err.str();
    EXPECT_NE(
        err.str().find("warning: '" + shipped[0].Id +
                       "' moves from row 1 to row 3 of the table; the icon and template of row 1 stay there"),
        std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find("'" + shipped[1].Id + "' moves"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("'new' moves"), std::string::npos) << err.str();
}

TEST_F(RefillCommandTest, AssetNestedTooDeepIsReportedAndKept)
{
    // The brackets balance, so depth is the only obstacle: 100000 levels against a limit of 64. A
    // reader that called itself once per level without a limit could exhaust the stack.
    const std::string deep = R"({"_fishDatas":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::ofstream(data / ConfigAssets::kFishFile, std::ios::binary) << deep;
    // The page itself is good, so the failure can only come from the asset already in the folder.
    EXPECT_EQ(Run({"fish", "--csv", WritePage("fish.csv", kFishPage)}), RefillCommand::kFailed);
    EXPECT_NE(err.str().find("cannot read the asset"), std::string::npos) << err.str();
    EXPECT_TRUE(std::any_of(log.entries().begin(), log.entries().end(), [](const LogEntry& entry) {
        return entry.text.ends_with("JSON text nests deeper than 64 levels");
    }));
    // The unreadable asset must stay as it was and not be replaced by a new one built from the
    // page.
    EXPECT_EQ(ReadBytes(data / ConfigAssets::kFishFile), deep);
}

TEST_F(RefillCommandTest, HelpNamesTheColumnHeadersOfEveryTable)
{
    // Help ends with the same status as a successful refill, and its text goes to the normal
    // output.
    EXPECT_EQ(Run({"--help"}), RefillCommand::kRefilled);
    // Each expected text runs from the indent to the line end, so a column that is missing, added
    // or out of order makes the check fail.
    for (const char* line : {"  fish: id, name, price_per_kilo, weight_min, weight_max, rare\n",
                             "  rods: id, name, description, price, bait_speed, luck, stability, resilience, "
                             "weight_max\n",
                             "  boats: id, name, description, price, speed, acceleration, steering\n",
                             "  localisation: item, then one column per language code\n"})
        EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
}

TEST_F(RefillCommandTest, LocalisationAssetStoresTheSheetTableAndReadsBack)
{
    Sheets::Samples::LocalizationConfig shipped;
    // The asset works on the config it is given: reading through it fills "shipped", which is then
    // asked for texts directly.
    LocalizationAsset shippedAsset(shipped);
    ASSERT_TRUE(ConfigAssets::Read(data / LocalizationAsset::kFile, shippedAsset));
    EXPECT_EQ(shipped.GetText("ui_sell", "en"), "Sell");
    EXPECT_EQ(shipped.GetText("ui_ocean", "de"), "Ozean");

    ASSERT_EQ(Run({"localisation", "--csv",
                   WritePage("texts.csv", "item,en,fr\nui_buy,Buy,Acheter\nui_new,New,Neuf\n")}),
              RefillCommand::kRefilled)
        << err.str();
    // A second, empty config is used so that no text from the first read can satisfy the checks
    // below.
    Sheets::Samples::LocalizationConfig refilled;
    LocalizationAsset refilledAsset(refilled);
    ASSERT_TRUE(ConfigAssets::Read(data / LocalizationAsset::kFile, refilledAsset));
    ASSERT_EQ(refilled.items().size(), 2u);
    EXPECT_EQ(refilled.GetText("ui_new", "fr"), "Neuf");
    // The new page has no "de" column, so the lookup falls back to the text under "en".
    EXPECT_EQ(refilled.GetText("ui_buy", "de"), "Buy");
    // A CSV file names no page, and the stored id reads "0", the value a new table starts with.
    EXPECT_EQ(refilled.pageId(), "0");
    // Only "ui_new" is listed, as "ui_buy" was already in the shipped table.
    EXPECT_NE(out.str().find("added: ui_new\n"), std::string::npos) << out.str();
}

// A loopback sheet host that serves page "7" of sheet "book", without the "rare" column page "8", and
// with a price that does not read page "10".
class RefillDownloadTest : public RefillCommandTest
{
protected:
    RefillDownloadTest()
        : server(LoopbackServer::Transport::Https, [](httplib::Server& routes) {
              routes.Get("/spreadsheets/d/book/export",
                         [](const httplib::Request& request, httplib::Response& response) {
                             // The page id travels as the "gid" parameter. Ids not listed here,
                             // such as "9", get a 404, which the failure test uses.
                             const std::string page = request.get_param_value("gid");
                             if (page == "7")
                                 response.set_content(kFishPage, "text/csv");
                             else if (page == "8")
                                 response.set_content(kFishPageWithoutRare, "text/csv");
                             else if (page == "10")
                                 response.set_content(kFishPageWithUnreadablePrice, "text/csv");
                             else
                                 response.status = 404;
                         });
          })
    {
        // The server's own certificate must be trusted first, or the HTTPS request would fail
        // before a page is served. The host is not set here; each run passes it with --host.
        Sheets::CVSLoader::SetRequestOptions({.trustedCertificates = server.certificatePem()});
    }

    LoopbackServer server;
};

TEST_F(RefillDownloadTest, DownloadRefillsTheAssetAndStoresTheFetchRecordAndPage)
{
    ASSERT_EQ(Run({"fish", "--sheet", "book", "--page", "7", "--host", server.host()}),
              RefillCommand::kRefilled)
        << err.str();

    // The assets are loaded from disk again, so the fetch record and both ids are seen as stored
    // and not as held in memory by the command.
    const ConfigAssets after = ConfigAssets::Load(data.path());
    const FishConfig& fish = *after.FishConfig;
    ASSERT_EQ(fish.FishDatas().size(), 2u);
    EXPECT_EQ(fish.FishDatas()[1].Id, "eel");
    EXPECT_TRUE(fish.lastFetchSuccessful());
    EXPECT_FALSE(fish.lastFetchTime().empty());
    EXPECT_EQ(fish.sheetId(), "book");
    EXPECT_EQ(fish.pageId(), "7");
    // The time printed must be the very one stored in the asset.
    EXPECT_NE(out.str().find("fetch: " + fish.lastFetchTime() + " UTC, successful"), std::string::npos)
        << out.str();
    // Not a terminal: one progress line, in its last state.
    EXPECT_NE(err.str().find("downloading page 7 of sheet 'book' from " + server.host()), std::string::npos);
    // A carriage return would mean that the progress line was redrawn in place, which only makes
    // sense on a terminal.
    EXPECT_EQ(err.str().find('\r'), std::string::npos);
}

TEST_F(RefillDownloadTest, FailedDownloadOrUnfitPageLeavesTheAssetByteIdentical)
{
    struct Case
    {
        std::string page;
        std::string host;
        std::string message;
    };
    // Page "10" comes twice to check two parts of the same message. The last case asks for the
    // good page at a closed port; the text after "Download error: " depends on the cause, so only
    // the beginning is compared.
    const std::vector<Case> cases{
        {"9", server.host(), "the download failed: Download error: HTTP/1.1 404 Not Found"},
        {"8", server.host(), "the page does not fit the table"},
        {"10", server.host(), R"(the page is refused, )"},
        {"10", server.host(), R"(column 'price_per_kilo', row 2: "cheap" is not a number)"},
        {"7", "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()),
         "the download failed: Download error: "},
    };
    // A successful fetch first, so that a failure cannot pass for one by the stored record.
    ASSERT_EQ(Run({"fish", "--sheet", "book", "--page", "7", "--host", server.host()}),
              RefillCommand::kRefilled);
    // Taken after the successful fetch, so the bytes include its record. Even page "8", which
    // arrives and then does not fit, must not replace that time or flag on disk.
    const auto before = DataBytes();
    for (const Case& test : cases) {
        EXPECT_EQ(Run({"fish", "--sheet", "book", "--page", test.page, "--host", test.host}),
                  RefillCommand::kFailed)
            << test.page;
        EXPECT_NE(err.str().find(test.message), std::string::npos) << test.page << "\n" << err.str();
        EXPECT_EQ(DataBytes(), before) << test.page;
    }
    // Run clears the two streams but not the log, so the error from the page "8" case is still
    // there after the loop.
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'rare'"));
}
} // namespace
