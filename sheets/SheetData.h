#pragma once

#include "sheets/CellGrid.h"
#include "sheets/values/SheetDataFloat.h"
#include "sheets/values/SheetDataInt.h"
#include "sheets/values/SheetDataString.h"
#include "sheets/values/SheetDataValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Sheets {

// A configuration table refilled from one page of one spreadsheet. A refill downloads the page,
// splits it into the grid, makes the readers over it and hands over to the table's UpdateSheetData.
//
// The refill contract for a table: UpdateSheetData reads every column it needs through Int, Float,
// String and Base into locals first, and assigns its own stored fields only after the last read has
// returned. A read of a column whose header key is not on the page throws std::out_of_range (after
// logging the missing key); the exception leaves UpdateSheetData before anything was assigned, so
// the table stays exactly as it was. A page too large for a grid throws std::length_error before
// UpdateSheetData is called, and the table stays as it was too. After a download, the refill catches
// any exception from the update, logs the size of a page too large, and records the fetch as
// unsuccessful; UpdateData called directly passes it on.
class SheetData
{
public:
    explicit SheetData(std::string name);
    virtual ~SheetData() = default;
    SheetData(const SheetData&) = delete;
    SheetData& operator=(const SheetData&) = delete;

    // The asset's name, as the refill logs it.
    const std::string& name() const { return _name; }

    // Editor-set: the spreadsheet and the page (its gid, "0" by default).
    const std::string& sheetId() const { return _sheetId; }
    void SetSheetId(std::string sheetId) { _sheetId = std::move(sheetId); }
    const std::string& pageId() const { return _pageId; }
    void SetPageId(std::string pageId) { _pageId = std::move(pageId); }

    // Stored with the asset: when the last download succeeded (UTC) and whether the update after it did.
    const std::string& lastFetchTime() const { return _lastFetchTime; }
    bool lastFetchSuccessful() const { return _lastFetchSuccessful; }
    // Loads the fetch record stored with the asset.
    void RestoreFetchRecord(std::string lastFetchTime, bool lastFetchSuccessful);

    // Starts the download of the page; the refill follows on the main thread when it arrives. A
    // table destroyed before then is not touched.
    void DownloadTable();
    // Refills the table from CSV text. Exceptions from UpdateSheetData pass on to the caller.
    void UpdateData(std::string_view data);
    // The grid of the last update, kept until the next; null before the first.
    const std::shared_ptr<const CellGrid>& cells() const { return _cells; }

protected:
    // The table's own refill from the readers; called only by UpdateData, with the readers present.
    virtual void UpdateSheetData() = 0;

    // The grid of the last update and the readers over it; absent before the first update.
    std::shared_ptr<const CellGrid> _cells;
    std::optional<Values::SheetDataValue<>> Base;
    std::optional<Values::SheetDataInt> Int;
    std::optional<Values::SheetDataFloat> Float;
    std::optional<Values::SheetDataString> String;

private:
    void OnDownloadSuccess(const std::string& data);
    void OnDownloadError(const std::string& error);

    std::string _name;
    std::string _sheetId;
    std::string _pageId = "0";
    std::string _lastFetchTime;
    bool _lastFetchSuccessful = false;
    // Lets a download that outlives the table find out that it is gone.
    std::shared_ptr<SheetData*> _life;
};

} // namespace Sheets
