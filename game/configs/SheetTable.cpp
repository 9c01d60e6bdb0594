/*
 * Rejects a column shorter than "id", so that Refill can index it; surplus values pass.
 */
#include "game/configs/SheetTable.h"

#include "engine/core/Format.h"

#include <stdexcept>

void SheetTable::RequireRows(std::string_view key, std::size_t length, std::size_t rows)
{
    if (length < rows)
        throw std::out_of_range(Format("Column '{0}' has {1} values for {2} ids", key, length, rows));
}
