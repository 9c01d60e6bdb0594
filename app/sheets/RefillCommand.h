#pragma once

#include "app/sheets/RefillArguments.h"
#include "app/sheets/RefillTable.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `fishing-sheets refill`: refills one configuration asset from a sheet page or a CSV file through
// the table's own refill, and writes the asset back only when that succeeded, so that a failed
// refill leaves the file byte for byte as it was.
class RefillCommand
{
public:
    static constexpr int kRefilled = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    // The report goes to `out`; progress and errors go to `err`, where `liveProgress` (a terminal)
    // redraws the download's progress in place.
    RefillCommand(std::ostream& out, std::ostream& err, bool liveProgress);

    // The exit status: kRefilled (or the help shown), kFailed (the refill, a page that the check
    // refuses, the read or the write of the asset) or kBadArguments.
    int Run(const std::vector<std::string>& arguments);

private:
    // Each refills the table and gives nothing, or gives why it did not.
    std::optional<std::string> RefillFromCsv(RefillTable& refill, const std::string& csvFile);
    std::optional<std::string> RefillFromSheet(RefillTable& refill, const RefillArguments& arguments);

    void Report(const RefillTable& refill, const std::vector<std::string>& idsBefore,
                const RefillArguments& arguments, const std::filesystem::path& file);
    // One warning per id that the refill moved to another row of the table.
    void WarnOfMovedIds(const RefillTable& refill, const std::vector<std::string>& idsBefore);
    int Fail(int status, const std::string& message);
    static std::string Usage();

    std::ostream& _out;
    std::ostream& _err;
    bool _liveProgress;
};
