// fishing-sheets: tools over spreadsheet pages.
//   fishing-sheets grid FILE    prints the cell grid of a CSV page as JSON: an array of columns,
//                               each an array of cells, a cell without text as null.
//   fishing-sheets refill TABLE (--sheet ID [--page ID] [--host HOST] | --csv FILE) [--data-dir DIR]
//                               refills a configuration asset from a sheet page or a CSV file and
//                               writes it back only when the refill succeeded.
#include "app/sheets/RefillCommand.h"
#include "engine/core/TextFile.h"
#include "sheets/CVSLoader.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {
using Arguments = std::vector<std::string>;

struct Command
{
    std::string_view name;
    std::string_view usage;
    int (*run)(const Arguments& arguments);
};

int Fail(const std::string& message)
{
    std::cerr << "fishing-sheets: " << message << '\n';
    return 1;
}

nlohmann::ordered_json GridJson(const Sheets::CellGrid& grid)
{
    auto columns = nlohmann::ordered_json::array();
    for (int column = 0; column < grid.columns(); ++column) {
        auto cells = nlohmann::ordered_json::array();
        for (int row = 0; row < grid.rows(); ++row) {
            const std::string* text = grid.Text(column, row);
            cells.push_back(text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr));
        }
        columns.push_back(std::move(cells));
    }
    return columns;
}

int Grid(const Arguments& arguments)
{
    if (arguments.size() != 1)
        return Fail("usage: fishing-sheets grid FILE");
    // An empty file is an empty page, which has a grid too.
    const std::optional<std::string> text = TextFile::Read(arguments[0]);
    if (!text)
        return Fail("cannot read '" + arguments[0] + "'");
    const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(*text);
    // Pages are UTF-8; a byte that is not shows as U+FFFD rather than stopping the output.
    std::cout << GridJson(grid).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    return std::cout ? 0 : Fail("cannot write the grid");
}

int Refill(const Arguments& arguments)
{
    return RefillCommand(std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1).Run(arguments);
}

constexpr Command kCommands[] = {
    {"grid", "grid FILE", Grid},
    {"refill", RefillArguments::kUsage, Refill},
};

int Usage()
{
    std::cerr << "usage:\n";
    for (const Command& command : kCommands)
        std::cerr << "  fishing-sheets " << command.usage << '\n';
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string_view name = argv[1];
    for (const Command& command : kCommands)
        if (command.name == name)
            return command.run(Arguments(argv + 2, argv + argc));
    std::cerr << "fishing-sheets: unknown command '" << name << "'\n";
    return Usage();
}
