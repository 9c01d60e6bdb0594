#pragma once

#include "sheets/values/SheetDataValue.h"

namespace Sheets::Values {

class SheetDataString final : public SheetDataValue<std::string>
{
public:
    using SheetDataValue<std::string>::SheetDataValue;

    std::string Parse(std::string_view str) const override;
};

} // namespace Sheets::Values
