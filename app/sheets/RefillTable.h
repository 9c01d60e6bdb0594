#pragma once

#include "app/sheets/PageCheck.h"
#include "sheets/SheetData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One asset that the tool refills: its table, its file in the data folder, and how the file is read
// and written and the rows are named.
class RefillTable
{
public:
    // The table by its command-line name (fish, rods, boats, localisation); none for another name.
    static std::optional<RefillTable> Find(std::string_view name);
    // The command-line names, for messages.
    static std::string Names();
    // Each table's name and the column headers its page needs, one table a line.
    static std::string Headers();

    const std::string& fileName() const { return _fileName; }
    // The fields set in the editor that stay with a row's index through a refill, as a phrase
    // ("icon and template"); empty for a table whose rows have none.
    std::string_view editorFields() const { return _editorFields; }
    Sheets::SheetData& table() const { return *_table; }

    // False, with the reason logged and the table as it was, when the file cannot be read.
    bool Read(const std::filesystem::path& file) const { return _read(file); }
    // Whole or not at all; false, with the reason logged and the old file kept, when that fails.
    bool Write(const std::filesystem::path& file) const { return _write(file); }
    // The rows' ids in table order.
    std::vector<std::string> Ids() const { return _ids(); }
    // What the tool refuses in the page of the last refill (see PageCheck); none before one.
    std::vector<std::string> PageProblems() const;

private:
    struct Entry
    {
        std::string_view name;
        std::string headers;
        RefillTable (*make)();
    };
    static const std::vector<Entry>& Entries();

    using FileAction = std::function<bool(const std::filesystem::path&)>;
    using Check = void (*)(PageCheck& check);
    RefillTable(std::string fileName, std::string_view editorFields, std::shared_ptr<Sheets::SheetData> table,
                FileAction read, FileAction write, std::function<std::vector<std::string>()> ids, Check check)
        : _fileName(std::move(fileName)), _editorFields(editorFields), _table(std::move(table)),
          _read(std::move(read)), _write(std::move(write)), _ids(std::move(ids)), _check(check)
    {}

    template <typename Table>
    static RefillTable Make(std::string fileName, std::string_view editorFields,
                            std::function<std::vector<std::string>(const Table&)> ids, Check check);

    std::string _fileName;
    std::string_view _editorFields;
    std::shared_ptr<Sheets::SheetData> _table;
    FileAction _read;
    FileAction _write;
    std::function<std::vector<std::string>()> _ids;
    Check _check;
};
