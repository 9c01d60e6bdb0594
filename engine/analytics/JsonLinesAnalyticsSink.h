#pragma once

#include "engine/analytics/AnalyticsSink.h"

#include <filesystem>
#include <fstream>

// Appends one JSON object per line to a file:
//   {"event":"fish_sell","params":{"rich_money":"10"},"time":"2024-05-01T09:30:00.125Z"}
// Parameters that are not JSON text are kept as a JSON string. An activation is written as
//   {"activate":{"isUpdate":false},"time":"..."}
// without the API key. Lines are buffered and written out on Flush and when the sink is destroyed.
class JsonLinesAnalyticsSink final : public AnalyticsSink
{
public:
    // Creates missing folders. The first failure to open or write the file is logged; events are then
    // dropped.
    explicit JsonLinesAnalyticsSink(const std::filesystem::path& path);

    void Activate(const AnalyticsConfig& config) override;
    void Record(const AnalyticsEvent& event) override;
    void Flush() override;

private:
    void WriteLine(const std::string& line);
    // Logs the first failure to open or write the file.
    void CheckFile();

    std::filesystem::path _path;
    std::ofstream _file;
    bool _failureLogged = false;
};
