/*
 * Builds the tables that can be refilled and hides their types from the command behind function
 * objects. Find looks a name up in one static list and calls that entry's factory, which goes
 * through Make: it creates a new table and ties reading, writing, the listing of ids and the page
 * check to it. Names and Headers walk the same list, so a new entry shows up in the messages too.
 */
#include "app/sheets/RefillTable.h"

#include "app/sheets/LocalizationAsset.h"
#include "game/configs/ConfigAssets.h"

#include <utility>

namespace {
using Sheets::Samples::LocalizationConfig;

// The JSON record that a table's asset is: the game's tables are their own records, the sample
// table has one beside it.
template <typename Table>
Table& AssetRecord(Table& table)
{
    // Passed on by reference, so that reading fills the table itself and not a copy.
    return table;
}

// A plain function is preferred to the template for this type, so the sample table gets its record
// while Make stays the same for both kinds.
LocalizationAsset AssetRecord(LocalizationConfig& table)
{
    return LocalizationAsset(table);
}

template <typename Row>
std::vector<std::string> RowIds(const std::vector<Row>& rows, std::string Row::*id)
{
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows)
        ids.push_back(row.*id);
    return ids;
}

// A game table's page: its ids and its number columns.
template <typename Row>
void CheckRows(PageCheck& check)
{
    // The id column has to be the first of a row type's columns, since the first key is the one
    // checked for blanks and repeats.
    check.CheckIds(Row::Columns().front().key);
    check.CheckColumns(Row::Columns());
}

template <typename Row>
std::string HeadersOf()
{
    std::string headers;
    for (const SheetColumn<Row>& column : Row::Columns())
        headers += (headers.empty() ? "" : ", ") + std::string(column.key);
    return headers;
}
} // namespace

template <typename Table>
RefillTable RefillTable::Make(std::string fileName, std::string_view editorFields,
                              std::function<std::vector<std::string>(const Table&)> ids, Check check)
{
    // Shared by the closures and the returned object, so a copy of a RefillTable works on the same
    // rows, and the table lives as long as any of them.
    const auto table = std::make_shared<Table>();
    auto read = [table](const std::filesystem::path& file) {
        // A reference to a game table, a record made for the sample one.
        decltype(auto) record = AssetRecord(*table);
        return ConfigAssets::Read(file, record);
    };
    auto write = [table](const std::filesystem::path& file) {
        return ConfigAssets::Write(AssetRecord(*table), file);
    };
    auto rowIds = [table, ids = std::move(ids)] { return ids(*table); };
    return RefillTable(std::move(fileName), editorFields, table, std::move(read), std::move(write),
                       std::move(rowIds), check);
}

std::vector<std::string> RefillTable::PageProblems() const
{
    if (!_table->cells())
        return {};
    PageCheck check(_table->cells());
    // The check looks at the page's cells, not at the table's rows, where a number that did not
    // read is already a 0.
    _check(check);
    return check.problems();
}

std::optional<RefillTable> RefillTable::Find(std::string_view name)
{
    for (const Entry& entry : Entries())
        if (entry.name == name)
            return entry.make();
    return std::nullopt;
}

std::string RefillTable::Names()
{
    std::string names;
    for (const Entry& entry : Entries())
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

std::string RefillTable::Headers()
{
    std::string lines;
    for (const Entry& entry : Entries())
        lines += "  " + std::string(entry.name) + ": " + entry.headers + "\n";
    return lines;
}

const std::vector<RefillTable::Entry>& RefillTable::Entries()
{
    // Built on the first call and kept, so the returned reference stays valid. The tables are not
    // made here but by `make`, a new one for each successful Find.
    static const std::vector<Entry> entries{
        {"fish", HeadersOf<FishConfig::FishData>(),
         [] {
             return Make<FishConfig>(
                 ConfigAssets::kFishFile, "icon and template",
                 [](const FishConfig& table) { return RowIds(table.FishDatas(), &FishConfig::FishData::Id); },
                 &CheckRows<FishConfig::FishData>);
         }},
        {"rods", HeadersOf<RodConfig::RodData>(),
         [] {
             return Make<RodConfig>(
                 ConfigAssets::kRodFile, "icon",
                 [](const RodConfig& table) { return RowIds(table.RodDatas(), &RodConfig::RodData::Id); },
                 &CheckRows<RodConfig::RodData>);
         }},
        {"boats", HeadersOf<BoatConfig::BoatData>(),
         [] {
             return Make<BoatConfig>(
                 ConfigAssets::kBoatFile, "template and icon",
                 [](const BoatConfig& table) { return RowIds(table.BoatDatas(), &BoatConfig::BoatData::Id); },
                 &CheckRows<BoatConfig::BoatData>);
         }},
        {"localisation", std::string(LocalizationConfig::kItemKey) + ", then one column per language code",
         [] {
             // The empty phrase turns the warnings about moved rows off.
             return Make<LocalizationConfig>(
                 LocalizationAsset::kFile, "",
                 [](const LocalizationConfig& table) {
                     return RowIds(table.items(), &LocalizationConfig::Item::id);
                 },
                 [](PageCheck& check) { check.CheckIds(LocalizationConfig::kItemKey); });
         }},
    };
    return entries;
}
