#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What `fishing-sheets refill` was asked for: one table, refilled from a sheet page or from a CSV file.
struct RefillArguments
{
    static constexpr std::string_view kUsage =
        "refill TABLE (--sheet ID [--page ID] [--host HOST] | --csv FILE) [--data-dir DIR]";

    // --help: the usage and the columns of each table, nothing refilled.
    bool showHelp = false;
    std::string table;
    // Exactly one of the two: the sheet to download a page of, or the CSV file to read.
    std::optional<std::string> sheetId;
    std::optional<std::string> csvFile;
    // With a sheet only: the page's gid ("0" when not given) and the sheet host ("name" or "name:port").
    std::optional<std::string> pageId;
    std::optional<std::string> host;
    // The folder of the asset files; the game's data folder when not given.
    std::optional<std::string> dataDir;

    // Throws std::invalid_argument with the reason when the arguments do not make one refill (or ask
    // for help).
    static RefillArguments Parse(const std::vector<std::string>& arguments);
};
