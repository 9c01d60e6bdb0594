#include "sheets/values/SheetDataString.h"

namespace Sheets::Values {

// Cell texts are used as they stand: nothing is trimmed or removed.
std::string SheetDataString::Parse(const std::string& str) const
{
    return str;
}

} // namespace Sheets::Values
