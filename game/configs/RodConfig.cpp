/*
 * Hands the rod rows to SheetTable for both the lookup by id and the refill.
 */
#include "game/configs/RodConfig.h"

RodConfig::RodConfig(std::string name) : SheetData(std::move(name)) {}

const RodConfig::RodData* RodConfig::GetRodData(std::string_view id) const
{
    return SheetTable::FindById(_rodDatas, id);
}

void RodConfig::UpdateSheetData()
{
    SheetTable::Refill(_rodDatas, {*String, *Int, *Float});
}
