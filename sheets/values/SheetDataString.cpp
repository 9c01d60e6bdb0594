#include "sheets/values/SheetDataString.h"

namespace Sheets::Values {

// Cell texts are used as they stand: nothing is trimmed or removed.
std::string SheetDataString::Parse(std::string_view str) const
{
    return std::string(str);
}

} // namespace Sheets::Values
