#include "sheets/CVSLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

#include <cstdlib>
#include <optional>
#include <utility>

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
    while (at < line.size()) {
        if (line[at] != '"') {
            ++at;
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            lastPair = at;
            at += 2;
        } else {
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

std::string CollapseDoubledQuotes(std::string_view field)
{
    std::string text;
    text.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        text += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"')
            ++i;
    }
    return text;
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

CellGrid CVSLoader::SplitCsvGrid(std::string_view csvText)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csvText.starts_with(kByteOrderMark))
        csvText.remove_prefix(kByteOrderMark.size());
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    while (true) {
        const size_t end = csvText.find('\n', start);
        const auto line = csvText.substr(start, end == std::string_view::npos ? end : end - start);
        auto& fields = lines.emplace_back();
        for (const auto field : SplitCsvLine(line))
            fields.push_back(CollapseDoubledQuotes(field));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return CellGrid(std::move(lines));
}

std::vector<std::string_view> CVSLoader::SplitCsvLine(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (size_t at = 0; at < line.size();) {
        const FieldMatch match = MatchField(line, at);
        fields.push_back(match.field);
        at = match.next;
    }
    return fields;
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
