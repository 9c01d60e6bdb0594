/*
 * Reads one file, splits it into a grid and prints that as JSON; each failure becomes one line on
 * the error stream and kFailed.
 */
#include "app/sheets/GridCommand.h"

#include "app/sheets/GridJsonWriter.h"
#include "engine/core/Format.h"
#include "engine/core/TextFile.h"
#include "sheets/CVSLoader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

GridCommand::GridCommand(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

int GridCommand::Run(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return Fail("usage: fishing-sheets grid FILE");
    std::optional<std::string> page = TextFile::Read(arguments[0]);
    if (!page)
        return Fail("cannot read '" + arguments[0] + "'");
    try {
        // The page's text is moved into the splitter and is gone afterwards, so the messages below
        // use only the file name.
        const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(std::move(*page));
        return GridJsonWriter(_out).Write(grid) ? kPrinted : Fail("cannot write the grid");
    } catch (const std::length_error& error) {
        return Fail(Format("'{0}' is refused: {1}", arguments[0], error.what()));
    }
}

// Returns the exit code, so a caller can report and leave in one statement.
int GridCommand::Fail(const std::string& message)
{
    _err << "fishing-sheets: " << message << '\n';
    return kFailed;
}
