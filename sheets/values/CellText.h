#pragma once

#include <string>
#include <string_view>

// Text rules shared by the cell readers and the tables.
namespace Sheets::Values {

// The text without its no-break spaces (U+00A0), which sheets put into numbers as digit groups.
std::string RemoveNoBreakSpaces(std::string_view text);
// The white space that numbers may carry at both ends: tab, line feed, vertical tab, form feed,
// carriage return and space.
std::string_view TrimNumberWhiteSpace(std::string_view text);
// True when every character is Unicode white space (also for the empty text).
bool IsWhiteSpaceOnly(std::string_view utf8);

} // namespace Sheets::Values
