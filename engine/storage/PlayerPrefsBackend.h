#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where PlayerPrefs keeps its values. A key holds one integer or one text; setting it as the other
// type replaces the value.
class PlayerPrefsBackend
{
public:
    virtual ~PlayerPrefsBackend() = default;

    // None when the key is missing or holds the other type.
    virtual std::optional<int> GetInt(std::string_view key) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Puts the value of `from`, whatever it holds, under `to` as well; nothing when `from` is missing.
    virtual void CopyKey(std::string_view from, std::string_view to) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};
