/*
 * Finds boat rows by id and refills them from the sheet's text, integer and decimal values.
 */
#include "game/configs/BoatConfig.h"

BoatConfig::BoatConfig(std::string name) : SheetData(std::move(name)) {}

const BoatConfig::BoatData* BoatConfig::GetBoatData(std::string_view id) const
{
    return SheetTable::FindById(_boatDatas, id);
}

void BoatConfig::UpdateSheetData()
{
    SheetTable::Refill(_boatDatas, {*String, *Int, *Float});
}
