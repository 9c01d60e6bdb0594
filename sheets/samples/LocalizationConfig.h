#pragma once

#include "sheets/SheetData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sheets::Samples {

// A sample table of localised texts: the cell "item" heads a column of text ids and a row of
// language codes; each id's row holds its texts in the order of the codes.
class LocalizationConfig : public SheetData
{
public:
    // The header of the id column and of the row of language codes.
    static constexpr std::string_view kItemKey = "item";

    struct Language
    {
        Language() = default;
        Language(std::string languageId, std::string value)
            : languageId(std::move(languageId)), value(std::move(value))
        {}
        std::string languageId;
        std::string value;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            fields.Field("languageId", languageId);
            fields.Field("value", value);
        }
    };

    struct Item
    {
        Item() = default;
        Item(std::string id, std::vector<Language> languages)
            : id(std::move(id)), languages(std::move(languages))
        {}
        std::string id;
        std::vector<Language> languages;

        template <typename Fields>
        void Visit(Fields& fields)
        {
            fields.Field("id", id);
            fields.Field("languages", languages);
        }
    };

    explicit LocalizationConfig(std::string name = "LocalizationConfig");

    // The text of the first item with this id in the language, else in the item's first language.
    // Without such an item, or when the item has no language at all, the error is logged and the
    // id itself stands in for the text.
    std::string GetText(std::string_view id, std::string_view language) const;
    // The first item with this id; none (and an error logged) when no item has it.
    std::optional<Item> GetItem(std::string_view id) const;

    const std::vector<Item>& items() const { return _items; }
    // The items as the table's asset stores them.
    template <typename Fields>
    void VisitItems(Fields& fields)
    {
        fields.Field("_items", _items);
    }

protected:
    // Reads the whole page first and replaces the items only when every row is complete, so a
    // page that fails leaves the items as they were.
    void UpdateSheetData() override;

private:
    std::vector<Language> ParseLanguages(const std::vector<std::string>& codes,
                                         const std::string& item) const;
    const Item* FindItem(std::string_view id) const;

    std::vector<Item> _items;
};

} // namespace Sheets::Samples
