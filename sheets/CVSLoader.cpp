#include "sheets/CVSLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Sheets {
namespace {
constexpr std::string_view kDefaultHost = "docs.google.com";
constexpr float kPollSeconds = 0.1f;

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsPort(std::string_view port)
{
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return std::stoi(std::string(port)) <= 65535;
}

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional port: nothing that
// could carry a path, a query or credentials into the address.
bool IsHostName(std::string_view host)
{
    std::string_view name = host;
    std::string_view rest;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        name = host.substr(1, close - 1);
        rest = host.substr(close + 1);
        if (name.empty() || name.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            return false;
    } else {
        const auto colon = host.find(':');
        name = host.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : host.substr(colon);
        if (name.empty() || name.starts_with('.') || name.starts_with('-'))
            return false;
        for (const char c : name)
            if (!IsAsciiLetterOrDigit(c) && c != '.' && c != '-')
                return false;
    }
    return rest.empty() || (rest[0] == ':' && IsPort(rest.substr(1)));
}

std::string InitialHost()
{
    const char* configured = std::getenv("FISHING_SHEETS_HOST");
    if (configured && *configured) {
        if (IsHostName(configured))
            return configured;
        Debug::LogError(Format("FISHING_SHEETS_HOST is not a host name: '{0}'", configured));
    }
    return std::string(kDefaultHost);
}

struct LoaderSettings
{
    std::string host = InitialHost();
    HttpOptions requestOptions;
};

LoaderSettings& Settings()
{
    static LoaderSettings settings;
    return settings;
}

std::string EncodeId(std::string_view id)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(id.size());
    for (const char c : id) {
        if (IsAsciiLetterOrDigit(c) || c == '-' || c == '_') {
            encoded += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

std::string Address(std::string_view pathAndQuery, std::string_view sheetId, std::string_view pageId)
{
    return "https://" + Settings().host + Format(pathAndQuery, EncodeId(sheetId), EncodeId(pageId));
}

Routine Download(std::string url, HttpOptions options, CVSLoader::Callback loadSuccessAction,
                 CVSLoader::Callback loadErrorAction)
{
    HttpRequest request(std::move(url), std::move(options));
    request.Send();
    while (!request.Poll())
        co_await WaitForSecondsRealtime{kPollSeconds};
    if (request.result() == HttpResult::Success) {
        if (loadSuccessAction)
            loadSuccessAction(request.text());
    } else if (loadErrorAction) {
        loadErrorAction(request.error());
    }
}

bool IsFieldBreak(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

struct FieldMatch
{
    std::string_view field;
    size_t next;
};

// A double quote, one or more units (a character other than a double quote, or two double quotes),
// a closing double quote. The units run as far as they can; when no quote follows them there, the
// only place to close is the first quote of the last doubled pair, and at least one unit must remain.
std::optional<FieldMatch> MatchQuotedField(std::string_view line, size_t open)
{
    size_t at = open + 1;
    size_t lastPair = std::string_view::npos;
    while (true) {
        const size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) {
            at = line.size();
            break;
        }
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            lastPair = quote;
            at = quote + 2;
        } else {
            at = quote;
            break;
        }
    }
    const size_t close = at < line.size() ? at : lastPair;
    if (close == std::string_view::npos || close == open + 1)
        return std::nullopt;
    return FieldMatch{line.substr(open + 1, close - open - 1), close + 1};
}

// One match of the line grammar at `at` (inside the line); a match exists at every position.
// The field is followed by at most one comma, which the match takes.
FieldMatch MatchField(std::string_view line, size_t at)
{
    // An empty field before a comma or a line break. Before a line break the match has no length,
    // so the next one starts a character further on.
    if (IsFieldBreak(line[at]))
        return {line.substr(at, 0), at + 1};
    std::optional<FieldMatch> match;
    if (line[at] == '"')
        match = MatchQuotedField(line, at);
    if (!match) {
        size_t end = at;
        while (end < line.size() && !IsFieldBreak(line[end]))
            ++end;
        match = FieldMatch{line.substr(at, end - at), end};
    }
    if (match->next < line.size() && line[match->next] == ',')
        ++match->next;
    return *match;
}

// Replaces every pair of double quotes by one, left to right, where the field stands; returns the
// field's new length.
size_t CollapseDoubledQuotes(char* field, size_t length)
{
    const auto* quote = static_cast<const char*>(std::memchr(field, '"', length));
    if (quote == nullptr)
        return length;
    size_t write = static_cast<size_t>(quote - field);
    for (size_t read = write; read < length; ++read) {
        field[write++] = field[read];
        if (field[read] == '"' && read + 1 < length && field[read + 1] == '"')
            ++read;
    }
    return write;
}

} // namespace

std::string CVSLoader::GetUrl(std::string_view sheetId, std::string_view pageId, bool exportFormat)
{
    return Address(exportFormat ? _urlExport : _url, sheetId, pageId);
}

void CVSLoader::DownloadTable(std::string sheetId, std::string pageId, Callback loadSuccessAction,
                              Callback loadErrorAction)
{
    Routines::StartTask(Download(GetUrl(sheetId, pageId, true), Settings().requestOptions,
                                 std::move(loadSuccessAction), std::move(loadErrorAction)));
}

CellGrid CVSLoader::SplitCsvGrid(std::string csvText)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csvText.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error(
            Format("The CSV page is too large: {0} bytes, more than the {1} a page may have", csvText.size(),
                   std::numeric_limits<std::uint32_t>::max()));
    const std::string_view text =
        std::string_view(csvText).substr(csvText.starts_with(kByteOrderMark) ? 3 : 0);
    // Checked as the grid grows, with the lines so far: it only grows, so a grid over the limit is
    // refused before it holds more fields than the limit.
    const auto tooLarge = [](size_t width, size_t lines) {
        return (static_cast<std::int64_t>(width) + 1) * (static_cast<std::int64_t>(lines) + 1) >
               CellGrid::kCellLimit;
    };
    // Every field takes at least one character of its line, so this many never move: the pages past
    // the fields are reserved, never touched.
    std::vector<CellGrid::Span> fields;
    fields.reserve(static_cast<size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(text.size()), CellGrid::kCellLimit)));
    std::vector<std::uint32_t> lineEnds;
    size_t width = 0;
    for (size_t start = 0;;) {
        const size_t lines = lineEnds.size() + 1;
        if (tooLarge(width, lines))
            throw Refusal(text, start, width);
        const size_t end = std::min(text.find('\n', start), text.size());
        const size_t first = fields.size();
        SplitCsvLine(text.substr(start, end - start), [&](std::string_view field) {
            fields.push_back({static_cast<std::uint32_t>(field.data() - csvText.data()),
                              static_cast<std::uint32_t>(field.size())});
            if (fields.size() - first > width && tooLarge(fields.size() - first, lines))
                throw Refusal(text, start, width);
        });
        width = std::max(width, fields.size() - first);
        // Collapsed only once the line is split, so that a refused page is measured as it came.
        for (size_t i = first; i < fields.size(); ++i)
            fields[i].length = static_cast<std::uint32_t>(
                CollapseDoubledQuotes(csvText.data() + fields[i].offset, fields[i].length));
        lineEnds.push_back(static_cast<std::uint32_t>(fields.size()));
        if (end == text.size())
            break;
        start = end + 1;
    }
    return CellGrid(std::move(csvText), std::move(fields), std::move(lineEnds), static_cast<int>(width));
}

template <typename OnField>
void CVSLoader::SplitCsvLine(std::string_view line, OnField&& onField)
{
    for (size_t at = 0; at < line.size();) {
        const FieldMatch match = MatchField(line, at);
        onField(match.field);
        at = match.next;
    }
}

std::length_error CVSLoader::Refusal(std::string_view text, size_t lineStart, size_t width)
{
    for (size_t start = lineStart; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        size_t count = 0;
        SplitCsvLine(text.substr(start, end - start), [&](std::string_view) { ++count; });
        width = std::max(width, count);
        start = end + 1;
    }
    const auto columns = static_cast<std::int64_t>(width) + 1;
    const auto rows = std::count(text.begin(), text.end(), '\n') + 2;
    return std::length_error(Format("The CSV page is too large: its grid would have {0} columns x {1} rows = "
                                    "{2} cells, more than the {3} a page may have",
                                    columns, rows, columns * rows, CellGrid::kCellLimit));
}

bool CVSLoader::SetHost(std::string_view host)
{
    if (!IsHostName(host)) {
        Debug::LogError(Format("Not a sheet host: '{0}'", host));
        return false;
    }
    Settings().host = std::string(host);
    return true;
}

const std::string& CVSLoader::host()
{
    return Settings().host;
}

void CVSLoader::SetRequestOptions(HttpOptions options)
{
    Settings().requestOptions = std::move(options);
}

} // namespace Sheets
