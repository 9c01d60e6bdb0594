#include "sheets/values/SheetDataInt.h"

#include "engine/core/Debug.h"
#include "sheets/values/CellText.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Sheets::Values {
namespace {
// White space at both ends and one leading sign around decimal digits; no group separators, no
// decimal point, no exponent.
std::optional<int> ParseInteger(std::string_view text)
{
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

int SheetDataInt::Parse(std::string_view str) const
{
    if (const auto value = TryParse(str))
        return *value;
    Debug::LogError("Cannot parse to int: " + RemoveNoBreakSpaces(str));
    return 0;
}

std::optional<int> SheetDataInt::TryParse(std::string_view str)
{
    return ParseInteger(RemoveNoBreakSpaces(str));
}

} // namespace Sheets::Values
