#pragma once

#include "game/configs/SheetTable.h"
#include "sheets/samples/LocalizationConfig.h"

// The sample localisation table as a JSON asset, stored the way the game's sheet tables are: the
// sheet and fetch fields first, then the items.
class LocalizationAsset
{
public:
    static constexpr const char* kFile = "localisation.json";

    explicit LocalizationAsset(Sheets::Samples::LocalizationConfig& table) : _table(table) {}

    template <typename Fields>
    void Visit(Fields& fields)
    {
        SheetTable::VisitSheetFields(fields, _table);
        _table.VisitItems(fields);
    }

private:
    Sheets::Samples::LocalizationConfig& _table;
};
