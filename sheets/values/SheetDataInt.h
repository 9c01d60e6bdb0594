#pragma once

#include "sheets/values/SheetDataValue.h"

namespace Sheets::Values {

class SheetDataInt final : public SheetDataValue<int>
{
public:
    using SheetDataValue<int>::SheetDataValue;

    int Parse(const std::string& str) const override;
};

} // namespace Sheets::Values
