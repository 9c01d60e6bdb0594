#include "sheets/values/SheetDataFloat.h"

#include "engine/core/Debug.h"
#include "sheets/values/CellText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Sheets::Values {
namespace {
size_t SkipDigits(std::string_view text, size_t at)
{
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at;
}

// White space at both ends, a leading sign, digits with at most one decimal point (at least one
// digit on either side of it) and an optional exponent; no group separators.
bool IsFloatNumber(std::string_view number)
{
    size_t at = 0;
    const size_t integerEnd = SkipDigits(number, at);
    at = integerEnd;
    size_t fractionDigits = 0;
    if (at < number.size() && number[at] == '.') {
        const size_t fractionEnd = SkipDigits(number, at + 1);
        fractionDigits = fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (integerEnd == 0 && fractionDigits == 0)
        return false;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        if (at < number.size() && (number[at] == '+' || number[at] == '-'))
            ++at;
        const size_t exponentEnd = SkipDigits(number, at);
        if (exponentEnd == at)
            return false;
        at = exponentEnd;
    }
    return at == number.size();
}

// Whether a number outside the float range lies above it rather than below: with the mantissa read
// as 0.d... times a power of ten, the power is above zero.
bool IsAtLeastOne(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const auto mantissa = number.substr(0, exponentAt);
    const auto point = mantissa.find('.');
    const auto firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string_view::npos)
        return false;
    const long long integerDigits = static_cast<long long>(std::min(point, mantissa.size()));
    const long long leadingDigits = static_cast<long long>(firstNonZero) - (point < firstNonZero ? 1 : 0);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        auto digits = number.substr(exponentAt + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-')
            digits.remove_prefix(1);
        for (const char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        exponent = negative ? -exponent : exponent;
    }
    return integerDigits - leadingDigits + exponent > 0;
}

// Only finite values: a table has no use for infinities or NaN, so a value too large for a float is
// refused rather than read as infinity. A value too small for a float reads as zero.
std::optional<float> ParseFloat(std::string_view text)
{
    text = TrimNumberWhiteSpace(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (!IsFloatNumber(text))
        return std::nullopt;
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsAtLeastOne(text))
            return std::nullopt;
        value = 0.0f;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The text that is read as a number: a decimal comma reads as a decimal point.
std::string CleanedNumber(std::string_view str)
{
    std::string cleaned = RemoveNoBreakSpaces(str);
    std::replace(cleaned.begin(), cleaned.end(), ',', '.');
    return cleaned;
}
} // namespace

// Numbers always follow the invariant culture.
float SheetDataFloat::Parse(std::string_view str) const
{
    if (const auto value = TryParse(str))
        return *value;
    Debug::LogError("Cannot parse to float: " + CleanedNumber(str));
    return 0.0f;
}

std::optional<float> SheetDataFloat::TryParse(std::string_view str)
{
    return ParseFloat(CleanedNumber(str));
}

} // namespace Sheets::Values
