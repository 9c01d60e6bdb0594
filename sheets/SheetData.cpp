#include "sheets/SheetData.h"

#include "engine/core/Debug.h"
#include "sheets/CVSLoader.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Sheets {
namespace {
// The current UTC date and time in the general date and time form, "MM/dd/yyyy HH:mm:ss".
std::string UtcNowText()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    return std::string(text, length);
}

// A callback that reaches the table only while it lives.
CVSLoader::Callback WhileAlive(const std::shared_ptr<SheetData*>& life,
                               void (SheetData::*handler)(const std::string&))
{
    return [life = std::weak_ptr<SheetData*>(life), handler](const std::string& text) {
        if (const auto table = life.lock())
            ((*table)->*handler)(text);
    };
}
} // namespace

SheetData::SheetData(std::string name) : _name(std::move(name)), _life(std::make_shared<SheetData*>(this)) {}

void SheetData::RestoreFetchRecord(std::string lastFetchTime, bool lastFetchSuccessful)
{
    _lastFetchTime = std::move(lastFetchTime);
    _lastFetchSuccessful = lastFetchSuccessful;
}

void SheetData::DownloadTable()
{
    Debug::Log("Start download table for '" + _name + "'");
    CVSLoader::DownloadTable(_sheetId, _pageId, WhileAlive(_life, &SheetData::OnDownloadSuccess),
                             WhileAlive(_life, &SheetData::OnDownloadError));
}

void SheetData::OnDownloadSuccess(const std::string& data)
{
    Debug::Log("Download successful for '" + _name + "'");
    _lastFetchTime = UtcNowText();
    try {
        UpdateData(data);
        _lastFetchSuccessful = true;
    } catch (const std::length_error& error) {
        // A page too large for a grid is refused before any reader could log why.
        Debug::LogError(error.what());
        _lastFetchSuccessful = false;
    } catch (...) {
        _lastFetchSuccessful = false;
    }
}

void SheetData::OnDownloadError(const std::string& error)
{
    Debug::LogError("Download error: " + error);
}

void SheetData::UpdateData(std::string_view data)
{
    _cells = std::make_shared<const CellGrid>(CVSLoader::SplitCsvGrid(std::string(data)));
    Base.emplace(_cells);
    Int.emplace(_cells);
    Float.emplace(_cells);
    String.emplace(_cells);
    UpdateSheetData();
}

} // namespace Sheets
