#pragma once

#include <string_view>

// How deep the arrays and objects of a JSON text nest, found before the text is parsed: a parsed
// document is freed recursively, so a text nested tens of thousands deep (a damaged or hostile file)
// would overflow the stack. No record, asset or script of the game nests more than a few levels.
class JsonNesting
{
public:
    static constexpr int kLimit = 64;

    // Whether no array or object lies more than kLimit levels deep. Brackets inside strings do not
    // count; the text need not be valid JSON.
    static bool IsWithinLimit(std::string_view text);
};
