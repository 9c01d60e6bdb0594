#pragma once

#include <ostream>
#include <string>
#include <vector>

// `fishing-sheets grid FILE`: prints the cell grid of a CSV page as JSON (see GridJsonWriter). An
// empty file is a page too. A page too large for a grid is refused with its size, before anything
// is printed.
class GridCommand
{
public:
    static constexpr int kPrinted = 0;
    static constexpr int kFailed = 1;

    // The grid goes to `out`, errors to `err`.
    GridCommand(std::ostream& out, std::ostream& err);

    int Run(const std::vector<std::string>& arguments);

private:
    int Fail(const std::string& message);

    std::ostream& _out;
    std::ostream& _err;
};
