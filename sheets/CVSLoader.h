#pragma once

#include "engine/net/HttpOptions.h"
#include "sheets/CellGrid.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Sheets {

// Fetches one page of a spreadsheet as CSV text and splits CSV text into a grid of cells. Its line
// grammar is the one every sheet table sees its page through.
class CVSLoader
{
public:
    CVSLoader() = delete;

    using Callback = std::function<void(const std::string&)>;

    // The page's address on the sheet host. Ids are percent-encoded past letters, digits, '-' and
    // '_', so no id can reach another path, query or host.
    static std::string GetUrl(std::string_view sheetId, std::string_view pageId, bool exportFormat = false);
    // Starts the download of the page's export address on the main thread and returns at once.
    // Later exactly one of the callbacks runs, with the response text or the error text; either
    // may be empty.
    static void DownloadTable(std::string sheetId, std::string pageId, Callback loadSuccessAction,
                              Callback loadErrorAction);
    // The grid keeps the text. A leading byte-order mark is not part of the first cell. A text
    // whose grid would exceed CellGrid::kCellLimit cells, or that is 4 GiB or longer, is refused
    // with std::length_error naming its size; any other text gives a grid.
    static CellGrid SplitCsvGrid(std::string csvText);

    // The sheet host, "name" or "name:port". Starts as FISHING_SHEETS_HOST when that names a host,
    // else the spreadsheet service's document host. A text that is not a host is refused.
    static bool SetHost(std::string_view host);
    static const std::string& host();
    // Limits and trust of the downloads that start from now on.
    static void SetRequestOptions(HttpOptions options);

private:
    // Path and query of a page's address behind the host: {0} the sheet id, {1} the page id.
    static constexpr std::string_view _urlExport = "/spreadsheets/d/{0}/export?format=csv&gid={1}";
    static constexpr std::string_view _url = "/spreadsheets/d/{0}?format=csv&gid={1}";

    // Calls `onField` with each field of one line in order, as a view into the line with its
    // doubled quotes still doubled.
    template <typename OnField>
    static void SplitCsvLine(std::string_view line, OnField&& onField);
    // The refusal of a text too large for a grid, found while splitting the line at `lineStart`
    // with `width` the most fields of the lines before it; names the size of the whole grid.
    static std::length_error Refusal(std::string_view text, size_t lineStart, size_t width);
};

} // namespace Sheets
