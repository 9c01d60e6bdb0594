#pragma once

#include "sheets/CellGrid.h"

#include <array>
#include <ostream>
#include <string_view>

// Writes a cell grid as one line of JSON: an array of columns, each an array of its cells top to
// bottom, a cell without text as null, no spaces. The text goes out through a small buffer as it is
// made, so the JSON never stands in memory as a whole. Pages are UTF-8; each maximal run of bytes
// that is not (an overlong form, a surrogate, a cut sequence) is written as U+FFFD, so the output is
// always valid JSON. Control characters are escaped, other characters written as they stand.
class GridJsonWriter
{
public:
    explicit GridJsonWriter(std::ostream& out);

    // False when the stream failed.
    bool Write(const Sheets::CellGrid& grid);

private:
    void WriteString(std::string_view text);
    void WriteEscaped(unsigned char c);
    void Put(char c);
    void Put(std::string_view text);
    void Flush();

    std::ostream& _out;
    std::array<char, 1 << 16> _buffer;
    size_t _used = 0;
};
