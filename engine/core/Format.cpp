/*
 * Turns numbers into text that does not depend on the locale and fills numbered placeholders in a
 * format string. Floating-point values get the shortest digits that read back to the same value,
 * and FormatComposite inserts arguments that are already text.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace {
// Matches the invariant culture's round-trip form: exponent as E+XX / E-XX.
std::string FixExponent(std::string text)
{
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    // Pads the exponent to two digits, so "7" becomes "07"; longer ones stay, as in 1E+100.
    const std::string padding(exponent.size() < 2 ? 2 - exponent.size() : 0, '0');
    return mantissa + "E" + sign + padding + exponent;
}

template <typename F>
std::string FloatText(F value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto magnitude = std::fabs(value);
    std::to_chars_result result;
    // Zero is kept out of the scientific branch and prints as "0". 1e15 gives "1E+15", while
    // 0.00001 is still fixed. The limits also keep the fixed form well within the buffer.
    if (magnitude != 0 && (magnitude >= F(1e15) || magnitude < F(1e-5)))
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return FixExponent(std::string(buffer, result.ptr));
}
} // namespace

std::string ToText(float value)
{
    return FloatText(value);
}

std::string ToText(double value)
{
    return FloatText(value);
}

std::string ToText(int value)
{
    return std::to_string(value);
}

std::string ToText(long long value)
{
    return std::to_string(value);
}

std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces stand for one literal brace: "{{0}}" gives "{0}" with no substitution.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i);
            if (close != std::string_view::npos) {
                size_t index = 0;
                const auto digits = format.substr(i + 1, close - i - 1);
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The braces must hold digits alone and an index in range. Otherwise the text is
                // copied unchanged, as with "{0:F2}", or "{1}" when there is one argument.
                if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                    index < arguments.size()) {
                    out += arguments[index];
                    // The loop's own increment then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
