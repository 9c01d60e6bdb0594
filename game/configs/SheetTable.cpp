#include "game/configs/SheetTable.h"

#include "engine/core/Format.h"

#include <stdexcept>

void SheetTable::RequireRows(std::size_t rows, std::initializer_list<Column> columns)
{
    for (const Column& column : columns)
        if (column.length < rows)
            throw std::out_of_range(
                Format("Column '{0}' has {1} values for {2} ids", column.key, column.length, rows));
}
