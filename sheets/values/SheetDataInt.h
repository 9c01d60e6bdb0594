#pragma once

#include "sheets/values/SheetDataValue.h"

namespace Sheets::Values {

class SheetDataInt final : public SheetDataValue<int>
{
public:
    using SheetDataValue<int>::SheetDataValue;

    int Parse(std::string_view str) const override;
};

} // namespace Sheets::Values
