#include "sheets/samples/LocalizationConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "sheets/values/CellText.h"

#include <stdexcept>

namespace Sheets::Samples {

LocalizationConfig::LocalizationConfig(std::string name) : SheetData(std::move(name)) {}

void LocalizationConfig::UpdateSheetData()
{
    const std::vector<std::string> ids = String->GetArrayVertical(kItemKey, true);
    const std::vector<std::string> codes =
        String->GetArrayHorizontal(kItemKey, true, true).value_or(std::vector<std::string>{});
    std::vector<Item> items;
    items.reserve(ids.size());
    for (const std::string& id : ids)
        items.emplace_back(id, ParseLanguages(codes, id));
    _items = std::move(items);
}

std::vector<LocalizationConfig::Language>
LocalizationConfig::ParseLanguages(const std::vector<std::string>& codes, const std::string& item) const
{
    const std::vector<std::string> values =
        String->GetArrayHorizontal(item, true, true).value_or(std::vector<std::string>{});
    std::vector<Language> languages;
    languages.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i >= values.size())
            throw std::out_of_range(Format("'{0}' has no value for '{1}'", item, codes[i]));
        if (Values::IsWhiteSpaceOnly(values[i]))
            Debug::LogWarning("'" + item + "' - '" + codes[i] + "' has empty value");
        languages.emplace_back(codes[i], values[i]);
    }
    return languages;
}

const LocalizationConfig::Item* LocalizationConfig::FindItem(std::string_view id) const
{
    for (const Item& item : _items)
        if (item.id == id)
            return &item;
    return nullptr;
}

std::string LocalizationConfig::GetText(std::string_view id, std::string_view language) const
{
    const Item* item = FindItem(id);
    if (!item || item->languages.empty()) {
        Debug::LogError("Not exist localization for '" + std::string(id) + "'");
        return std::string(id);
    }
    for (const Language& entry : item->languages)
        if (entry.languageId == language)
            return entry.value;
    return item->languages.front().value;
}

std::optional<LocalizationConfig::Item> LocalizationConfig::GetItem(std::string_view id) const
{
    if (const Item* item = FindItem(id))
        return *item;
    Debug::LogError("Not exist item '" + std::string(id) + "'");
    return std::nullopt;
}

} // namespace Sheets::Samples
