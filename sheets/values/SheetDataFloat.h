#pragma once

#include "sheets/values/SheetDataValue.h"

namespace Sheets::Values {

class SheetDataFloat final : public SheetDataValue<float>
{
public:
    using SheetDataValue<float>::SheetDataValue;

    float Parse(const std::string& str) const override;
};

} // namespace Sheets::Values
