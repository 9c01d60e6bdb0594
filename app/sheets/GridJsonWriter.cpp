#include "app/sheets/GridJsonWriter.h"

#include <cstring>

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Bytes that stand for themselves inside a JSON string: printable ASCII but the quote and the
// backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The length of the well-formed UTF-8 sequence that starts `text` (a byte of 0x80 or above), or, as
// a negative number, the length of the maximal part of one that is not well formed: the bytes up to
// the first one that cannot continue it, at least the lead byte.
int SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        secondMax = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int at = 1; at < length; ++at) {
        if (static_cast<size_t>(at) >= text.size())
            return -at;
        const auto next = static_cast<unsigned char>(text[static_cast<size_t>(at)]);
        if (next < (at == 1 ? secondMin : 0x80) || next > (at == 1 ? secondMax : 0xBF))
            return -at;
    }
    return length;
}
} // namespace

GridJsonWriter::GridJsonWriter(std::ostream& out) : _out(out) {}

bool GridJsonWriter::Write(const Sheets::CellGrid& grid)
{
    Put('[');
    for (int column = 0; column < grid.columns(); ++column) {
        Put(column == 0 ? "[" : ",[");
        for (int row = 0; row < grid.rows(); ++row) {
            if (row > 0)
                Put(',');
            if (const auto text = grid.Text(column, row))
                WriteString(*text);
            else
                Put("null");
        }
        Put(']');
    }
    Put("]\n");
    Flush();
    return static_cast<bool>(_out);
}

void GridJsonWriter::WriteString(std::string_view text)
{
    Put('"');
    size_t at = 0;
    while (at < text.size()) {
        const size_t plain = at;
        while (at < text.size() && kPlainBytes[static_cast<unsigned char>(text[at])])
            ++at;
        Put(text.substr(plain, at - plain));
        if (at == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            WriteEscaped(c);
            ++at;
            continue;
        }
        const int length = SequenceLength(text.substr(at));
        Put(length > 0 ? text.substr(at, static_cast<size_t>(length)) : kReplacement);
        at += static_cast<size_t>(length > 0 ? length : -length);
    }
    Put('"');
}

void GridJsonWriter::WriteEscaped(unsigned char c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        return Put("\\\"");
    case '\\':
        return Put("\\\\");
    case '\b':
        return Put("\\b");
    case '\f':
        return Put("\\f");
    case '\n':
        return Put("\\n");
    case '\r':
        return Put("\\r");
    case '\t':
        return Put("\\t");
    default:
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
        return Put(std::string_view(escape, sizeof escape));
    }
}

void GridJsonWriter::Put(char c)
{
    if (_used == _buffer.size())
        Flush();
    _buffer[_used++] = c;
}

void GridJsonWriter::Put(std::string_view text)
{
    if (text.size() > _buffer.size() - _used) {
        Flush();
        if (text.size() > _buffer.size()) {
            _out.write(text.data(), static_cast<std::streamsize>(text.size()));
            return;
        }
    }
    std::memcpy(_buffer.data() + _used, text.data(), text.size());
    _used += text.size();
}

void GridJsonWriter::Flush()
{
    _out.write(_buffer.data(), static_cast<std::streamsize>(_used));
    _used = 0;
}
