/*
 * Turns activations and events into one-line JSON objects and appends them to a file. Opening,
 * writing and flushing each end in CheckFile, which looks at the stream's state and logs a failure
 * once. After a failure WriteLine skips the write, so later lines are dropped and the game goes
 * on.
 */
#include "engine/analytics/JsonLinesAnalyticsSink.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <system_error>

namespace {
using Json = nlohmann::ordered_json;

// UTC in ISO 8601 with milliseconds: 2024-05-01T09:30:00.125Z.
std::string TimeText(std::chrono::system_clock::time_point time)
{
    // One count feeds both the seconds and the fraction, so the two agree: 1500 gives second 1 and
    // ".500Z".
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    const size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(milliseconds % 1000));
    return std::string(buffer, length) + fraction;
}

std::string Line(const Json& object)
{
    // The indent of -1 keeps the object on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}
} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const std::filesystem::path& path) : _path(path)
{
    // A folder that cannot be made is not reported here; the open below then fails and CheckFile
    // logs that.
    std::error_code ignored;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ignored);
    _file.open(path, std::ios::app | std::ios::binary);
    CheckFile();
}

void JsonLinesAnalyticsSink::Activate(const AnalyticsConfig& config)
{
    Json line = Json::object();
    line["activate"] = Json{{"isUpdate", config.isUpdate}};
    line["time"] = TimeText(std::chrono::system_clock::now());
    WriteLine(Line(line));
}

void JsonLinesAnalyticsSink::Record(const AnalyticsEvent& event)
{
    // With exceptions off, bad text comes back as a discarded value. Empty text counts as bad too
    // and is kept as an empty string.
    Json parameters = Json::parse(event.parameters, nullptr, false);
    if (parameters.is_discarded())
        parameters = event.parameters;
    Json line = Json::object();
    line["event"] = event.name;
    line["params"] = std::move(parameters);
    line["time"] = TimeText(event.time);
    WriteLine(Line(line));
}

void JsonLinesAnalyticsSink::Flush()
{
    _file.flush();
    CheckFile();
}

void JsonLinesAnalyticsSink::WriteLine(const std::string& line)
{
    if (_file)
        _file << line << '\n';
    CheckFile();
}

void JsonLinesAnalyticsSink::CheckFile()
{
    if (_file || _failureLogged)
        return;
    _failureLogged = true;
    Debug::LogError(Format("Analytics: cannot write events to {0}; events are dropped", _path.string()));
}
