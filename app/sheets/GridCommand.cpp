#include "app/sheets/GridCommand.h"

#include "app/sheets/GridJsonWriter.h"
#include "engine/core/Format.h"
#include "sheets/CVSLoader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {
std::optional<std::string> ReadPage(const std::string& file)
{
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string text;
    // Read straight into its final place: the grid keeps this text, so no second copy is made.
    if (const auto size = std::filesystem::file_size(file, error); !error)
        text.reserve(size);
    char chunk[1 << 16];
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        text.append(chunk, static_cast<size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return text;
}
} // namespace

GridCommand::GridCommand(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

int GridCommand::Run(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return Fail("usage: fishing-sheets grid FILE");
    std::optional<std::string> page = ReadPage(arguments[0]);
    if (!page)
        return Fail("cannot read '" + arguments[0] + "'");
    try {
        const Sheets::CellGrid grid = Sheets::CVSLoader::SplitCsvGrid(std::move(*page));
        return GridJsonWriter(_out).Write(grid) ? kPrinted : Fail("cannot write the grid");
    } catch (const std::length_error& error) {
        return Fail(Format("'{0}' is refused: {1}", arguments[0], error.what()));
    }
}

int GridCommand::Fail(const std::string& message)
{
    _err << "fishing-sheets: " << message << '\n';
    return kFailed;
}
