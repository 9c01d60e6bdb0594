/*
 * Writes a progress text to a stream, redrawing it in place when live. Hide acts only after a Show
 * that drew something, so a stream that is not live gets no erase codes, just the line from
 * Finish.
 */
#include "app/sheets/ProgressLine.h"

#include <cstdio>

namespace {
// Back to the start of the line and clear it.
constexpr const char* kEraseLine = "\r\033[K";
} // namespace

ProgressLine::ProgressLine(std::ostream& stream, bool live, std::string label)
    : _stream(stream), _live(live), _label(std::move(label))
{}

void ProgressLine::Hide()
{
    if (!_shown)
        return;
    _stream << kEraseLine << std::flush;
    _shown = false;
}

void ProgressLine::Show(double seconds)
{
    if (!_live)
        return;
    _stream << kEraseLine << Text(seconds) << std::flush;
    _shown = true;
}

void ProgressLine::Finish(double seconds, std::string_view outcome)
{
    Hide();
    _stream << Text(seconds) << ", " << outcome << '\n' << std::flush;
}

std::string ProgressLine::Text(double seconds) const
{
    // 2.34 seconds reads as "2.3 s".
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", seconds);
    return _label + " ... " + time;
}
