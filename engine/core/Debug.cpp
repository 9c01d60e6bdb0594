/*
 * Sends each message to standard error, if echo is on, and then to every registered sink. The
 * public log calls differ only in the type they hand to Write. The sinks and the echo flag are
 * shared by the whole process. LogCapture is a sink bound to a scope: it registers when
 * constructed, collects entries, and unregisters when destroyed.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {
struct SinkEntry
{
    int id;
    Debug::Sink sink;
};

std::vector<SinkEntry>& Sinks()
{
    static std::vector<SinkEntry> sinks;
    return sinks;
}

bool& EchoToStderr()
{
    static bool echo = true;
    return echo;
}

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Log:
        return "";
    case LogType::Warning:
        return "warning: ";
    case LogType::Error:
        return "error: ";
    case LogType::Exception:
        return "exception: ";
    }
    return "";
}
} // namespace

void Debug::Log(std::string_view text)
{
    Write(LogType::Log, text);
}

void Debug::LogWarning(std::string_view text)
{
    Write(LogType::Warning, text);
}

void Debug::LogError(std::string_view text)
{
    Write(LogType::Error, text);
}

void Debug::LogException(const std::exception& error)
{
    Write(LogType::Exception, error.what());
}

void Debug::SetEchoToStderr(bool echo)
{
    EchoToStderr() = echo;
}

int Debug::AddSink(Sink sink)
{
    // Ids count up and are not reused, so an old id cannot remove a newer sink.
    static int nextId = 1;
    Sinks().push_back({nextId, std::move(sink)});
    return nextId++;
}

void Debug::RemoveSink(int id)
{
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Debug::Write(LogType type, std::string_view text)
{
    if (EchoToStderr())
        std::cerr << Prefix(type) << text << '\n';
    const LogEntry entry{type, std::string(text)};
    // Sinks are called from a copy, because one may add or remove sinks while it runs, which would
    // invalidate a loop over the live list. Such a change takes effect with the next message.
    const auto snapshot = Sinks();
    for (const auto& sink : snapshot)
        sink.sink(entry);
}

// The sink captures this object's address, so the capture has to stay in place while registered.
LogCapture::LogCapture()
    : _sinkId(Debug::AddSink([this](const LogEntry& entry) { _entries.push_back(entry); }))
{}

LogCapture::~LogCapture()
{
    Debug::RemoveSink(_sinkId);
}

// Compares whole texts: "lost" does not match an entry "file lost".
bool LogCapture::Contains(std::string_view text) const
{
    return Count(text) > 0;
}

bool LogCapture::Contains(LogType type, std::string_view text) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.type == type && e.text == text; });
}

int LogCapture::Count(std::string_view text) const
{
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}
