/*
 * Keeps preferences in an ordered map from key to a variant, so one entry holds either an int or a
 * text and setting the other type replaces it. Typed reads check which alternative is held before
 * taking it.
 */
#include "engine/storage/MemoryPrefsBackend.h"

std::optional<int> MemoryPrefsBackend::GetInt(std::string_view key)
{
    const auto entry = _values.find(key);
    // The type test comes before std::get, which would throw std::bad_variant_access on an entry
    // of the other type.
    if (entry == _values.end() || !std::holds_alternative<int>(entry->second))
        return std::nullopt;
    return std::get<int>(entry->second);
}

std::optional<std::string> MemoryPrefsBackend::GetString(std::string_view key)
{
    const auto entry = _values.find(key);
    if (entry == _values.end() || !std::holds_alternative<std::string>(entry->second))
        return std::nullopt;
    return std::get<std::string>(entry->second);
}

bool MemoryPrefsBackend::HasKey(std::string_view key)
{
    return _values.find(key) != _values.end();
}

void MemoryPrefsBackend::SetInt(std::string_view key, int value)
{
    _values.insert_or_assign(std::string(key), value);
}

void MemoryPrefsBackend::SetString(std::string_view key, std::string_view value)
{
    _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPrefsBackend::DeleteKey(std::string_view key)
{
    const auto entry = _values.find(key);
    if (entry != _values.end())
        _values.erase(entry);
}

void MemoryPrefsBackend::CopyKey(std::string_view from, std::string_view to)
{
    const auto entry = _values.find(from);
    // Copying the whole variant keeps the value's type, and a key copied onto itself keeps its
    // value.
    if (entry != _values.end())
        _values.insert_or_assign(std::string(to), std::variant<int, std::string>(entry->second));
}

void MemoryPrefsBackend::CopyInto(PlayerPrefsBackend& other) const
{
    // Equal keys in the other store are overwritten; keys found only there stay.
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value))
            other.SetInt(key, *number);
        else
            other.SetString(key, std::get<std::string>(value));
    }
}

void MemoryPrefsBackend::DeleteAll()
{
    _values.clear();
}
