#pragma once

#include "engine/storage/PlayerPrefsBackend.h"

#include <map>
#include <variant>

// Preferences that live as long as the process: tests, and the fallback when the file store fails.
class MemoryPrefsBackend final : public PlayerPrefsBackend
{
public:
    std::optional<int> GetInt(std::string_view key) override;
    std::optional<std::string> GetString(std::string_view key) override;
    bool HasKey(std::string_view key) override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void CopyKey(std::string_view from, std::string_view to) override;
    void DeleteAll() override;
    void Save() override {}

    // Writes every value into another store.
    void CopyInto(PlayerPrefsBackend& other) const;

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};
