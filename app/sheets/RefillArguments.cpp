/*
 * Turns the arguments after the command's name into one refill request. Each known option maps to
 * the optional field it fills, so a field already set also marks a repeated option. Rules that
 * span several options are checked once the loop has seen every argument, and each refusal is
 * thrown as std::invalid_argument.
 */
#include "app/sheets/RefillArguments.h"

#include <map>
#include <stdexcept>

RefillArguments RefillArguments::Parse(const std::vector<std::string>& arguments)
{
    RefillArguments parsed;
    const std::map<std::string_view, std::optional<std::string>*> options{
        {"--sheet", &parsed.sheetId}, {"--csv", &parsed.csvFile},      {"--page", &parsed.pageId},
        {"--host", &parsed.host},     {"--data-dir", &parsed.dataDir},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            // Returns before the checks at the end, so help needs no table; a bad argument
            // standing before it still throws.
            parsed.showHelp = true;
            return parsed;
        }
        const auto option = options.find(argument);
        if (option == options.end()) {
            if (argument.starts_with("-"))
                throw std::invalid_argument("unknown option '" + argument + "'");
            if (!parsed.table.empty())
                throw std::invalid_argument("one table at a time, not also '" + argument + "'");
            parsed.table = argument;
            continue;
        }
        if (option->second->has_value())
            throw std::invalid_argument(argument + " is given twice");
        // A value that looks like an option is the sign of a forgotten value.
        if (i + 1 == arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--"))
            throw std::invalid_argument(argument + " needs a value");
        *option->second = arguments[++i];
    }
    if (parsed.table.empty())
        throw std::invalid_argument("no table given");
    // Equal means both or neither: with --sheet and --csv given both sides are true, without them
    // both are false, and either case is refused.
    if (parsed.sheetId.has_value() == parsed.csvFile.has_value())
        throw std::invalid_argument("give either --sheet or --csv");
    if (parsed.csvFile && (parsed.pageId || parsed.host))
        throw std::invalid_argument("--page and --host go with --sheet");
    return parsed;
}
