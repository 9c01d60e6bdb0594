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
    return table;
}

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
} // namespace

template <typename Table>
RefillTable RefillTable::Make(std::string fileName, std::function<std::vector<std::string>(const Table&)> ids)
{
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
    return RefillTable(std::move(fileName), table, std::move(read), std::move(write), std::move(rowIds));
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

const std::vector<RefillTable::Entry>& RefillTable::Entries()
{
    static const std::vector<Entry> entries{
        {"fish",
         [] {
             return Make<FishConfig>(ConfigAssets::kFishFile, [](const FishConfig& table) {
                 return RowIds(table.FishDatas(), &FishConfig::FishData::Id);
             });
         }},
        {"rods",
         [] {
             return Make<RodConfig>(ConfigAssets::kRodFile, [](const RodConfig& table) {
                 return RowIds(table.RodDatas(), &RodConfig::RodData::Id);
             });
         }},
        {"boats",
         [] {
             return Make<BoatConfig>(ConfigAssets::kBoatFile, [](const BoatConfig& table) {
                 return RowIds(table.BoatDatas(), &BoatConfig::BoatData::Id);
             });
         }},
        {"localisation",
         [] {
             return Make<LocalizationConfig>(LocalizationAsset::kFile, [](const LocalizationConfig& table) {
                 return RowIds(table.items(), &LocalizationConfig::Item::id);
             });
         }},
    };
    return entries;
}
