#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The line that shows a download going on. On a terminal it is redrawn in place as time passes;
// elsewhere only its last state is written, so that a log gets one line, not one per frame.
class ProgressLine
{
public:
    ProgressLine(std::ostream& stream, bool live, std::string label);

    // Takes the line off the terminal, so that log lines written meanwhile start on a line of their own.
    void Hide();
    void Show(double seconds);
    // Writes the last state and ends the line.
    void Finish(double seconds, std::string_view outcome);

private:
    std::string Text(double seconds) const;

    std::ostream& _stream;
    bool _live;
    std::string _label;
    bool _shown = false;
};
