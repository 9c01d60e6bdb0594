#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogType
{
    Log,
    Warning,
    Error,
    Exception,
};

struct LogEntry
{
    LogType type = LogType::Log;
    std::string text;
};

// The engine's log. Lines go to stderr and to every open capture.
class Debug
{
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& error);

    // Silences stderr while tests run; captures still receive every line.
    static void SetEchoToStderr(bool echo);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    static void Write(LogType type, std::string_view text);
};

// Records every log line written while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId;
};
