#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text forms of values in the invariant culture: floats as the shortest text that reads back the
// same value ("1.2", "0.1", "1E+16").
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(long long value);
inline std::string ToText(const std::string& value)
{
    return value;
}
inline std::string ToText(std::string_view value)
{
    return std::string(value);
}
inline std::string ToText(const char* value)
{
    return value ? value : "";
}
inline std::string ToText(bool value)
{
    return value ? "True" : "False";
}
template <typename T>
requires std::is_integral_v<T> &&
    (!std::same_as<T, bool>)&&(!std::same_as<T, int>)&&(!std::same_as<T, long long>)std::string
    ToText(T value)
{
    return ToText(static_cast<long long>(value));
}

// Composite formatting: "{0}" and "{1}" are replaced by the arguments' text forms; "{{" and "}}"
// stand for braces. A placeholder without an argument is kept as it stands.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatComposite(format, {ToText(args)...});
}
