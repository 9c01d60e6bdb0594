// fishing-sheets: tools over spreadsheet pages.
//   fishing-sheets grid FILE    prints the cell grid of a CSV page as JSON: an array of columns,
//                               each an array of cells, a cell without text as null.
//   fishing-sheets refill TABLE (--sheet ID [--page ID] [--host HOST] | --csv FILE) [--data-dir DIR]
//                               refills a configuration asset from a sheet page or a CSV file and
//                               writes it back only when the refill succeeded.
#include "app/sheets/GridCommand.h"
#include "app/sheets/RefillCommand.h"

#include <iostream>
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

int Grid(const Arguments& arguments)
{
    return GridCommand(std::cout, std::cerr).Run(arguments);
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
