#include "sheets/values/CellText.h"

namespace Sheets::Values {
namespace {
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsNumberWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsWhiteSpaceCodePoint(char32_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `at` and moves past it; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t code = lead;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
    }
    if (length == 0 || at + length > text.size())
        return kReplacement;
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code;
}
} // namespace

std::string RemoveNoBreakSpaces(std::string_view text)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            at += kNoBreakSpace.size();
            continue;
        }
        cleaned += text[at++];
    }
    return cleaned;
}

std::string_view TrimNumberWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsNumberWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsWhiteSpaceOnly(std::string_view utf8)
{
    for (size_t at = 0; at < utf8.size();)
        if (!IsWhiteSpaceCodePoint(NextCodePoint(utf8, at)))
            return false;
    return true;
}

} // namespace Sheets::Values
