/*
 * Turns the game's command line into a GameOptions and supplies the help text. Parse starts from
 * the defaults and walks the arguments once from left to right, with helpers that check numbers,
 * sizes and scene names. Bad input leaves as std::invalid_argument, so the caller never sees
 * half-filled options. How options go together is not checked here: --headless and --screenshot
 * may both be set.
 */
#include "app/game/GameOptions.h"

#include "content/GameContent.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {
// A side beyond this would ask for gigabytes of pixels.
constexpr int kLargestSide = 8192;

// The text has to be a number from end to end: "60x", "+60", an empty text and a number too large
// for an int are refused like one below the minimum.
int ParseNumber(const std::string& option, const std::string& text, int minimum)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(minimum) +
                                    ", not '" + text + "'");
    return value;
}

// "WIDTHxHEIGHT", each side 1 to kLargestSide pixels.
void ParseSize(const std::string& text, GameOptions& options)
{
    // Split at the first x: "1280x720" gives "1280" and "720". In "800x600x2" the second part is
    // "600x2", where reading stops at the x, so it is refused.
    const size_t cross = text.find('x');
    // Checks one part but quotes the whole text in its message, so the user sees the argument as
    // typed.
    const auto side = [&](const std::string& part) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 1 ||
            value > kLargestSide)
            throw std::invalid_argument("--size needs WIDTHxHEIGHT in pixels, each 1 to " +
                                        std::to_string(kLargestSide) + ", not '" + text + "'");
        return value;
    };
    // An empty part is always refused, so this call throws the common message for a text without
    // an x. The lines below can then rely on a found position.
    if (cross == std::string::npos)
        side("");
    // The width is stored before the height is checked. A bad height leaves that half change
    // behind, which does no harm as Parse throws and drops its options.
    options.width = side(text.substr(0, cross));
    options.height = side(text.substr(cross + 1));
}
std::string ParseScene(const std::string& name)
{
    // GameContent decides which names are playable, but the message spells them out, so a new
    // scene needs a change in both places.
    if (!GameContent::IsPlayableScene(name))
        throw std::invalid_argument("--scene needs world or kit-range, not '" + name + "'");
    return name;
}
} // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& arguments)
{
    GameOptions options;
    // Set before the walk so that --data-dir can replace it.
    options.dataDir = DefaultDataDir();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument and moves the loop's index past it. Only options that need a
        // value call it, so --touch leaves its neighbour alone. The value is not tested for being
        // an option itself: "--script --touch" names a file "--touch".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(argument + " needs a value");
            return arguments[++i];
        };
        // Frames may be 0, and a seed may be any int, negative ones included. --help does not end
        // the walk, so a bad option after it still throws.
        if (argument == "--headless")
            options.headless = true;
        else if (argument == "--frames")
            options.frames = ParseNumber(argument, value(), 0);
        else if (argument == "--seed")
            options.seed = ParseNumber(argument, value(), std::numeric_limits<int>::min());
        else if (argument == "--data-dir")
            options.dataDir = value();
        else if (argument == "--script")
            options.script = value();
        else if (argument == "--report")
            options.report = value();
        else if (argument == "--screenshot")
            options.screenshot = value();
        else if (argument == "--touch")
            options.touch = true;
        else if (argument == "--size")
            ParseSize(value(), options);
        else if (argument == "--scene")
            options.scene = ParseScene(value());
        else if (argument == "--help" || argument == "-h")
            options.showHelp = true;
        else
            throw std::invalid_argument("unknown option '" + argument + "'");
    }
    return options;
}

// The defaults named in this text are set elsewhere: the size in GameOptions, the frame counts in
// FishingApp.cpp and the folders in DefaultDataDir. A change there has to be repeated here.
std::string GameOptions::Usage()
{
    return "usage: fishing [--headless | --screenshot FILE] [--size WxH] [--touch] [--frames N] [--seed N]\n"
           "               [--data-dir DIR] [--script FILE] [--report FILE] [--scene NAME] [--help]\n"
           "  --headless         run without a window (virtual clock, null audio)\n"
           "  --screenshot FILE  draw offscreen, no display needed, and write the last frame as PNG\n"
           "  --size WxH         window or picture size in pixels (default: 1280x720)\n"
           "  --touch            play with the on-screen stick, look pad and jump button of a phone\n"
           "  --frames N         stop after N frames, then quit as the game quits (which saves);\n"
           "                     default 600 headless (10 s of play), 60 for a screenshot\n"
           "  --seed N           seed the random generator for a repeatable run\n"
           "  --data-dir DIR     where progress and analytics are kept\n"
           "                     (default: $XDG_DATA_HOME/fishing or ~/.local/share/fishing)\n"
           "  --script FILE      play the timed input events of a JSON script; x and y are screen\n"
           "                     pixels from the bottom-left corner, so y counts from the bottom\n"
           "  --report FILE      write a JSON summary of the run when it ends\n"
           "  --scene NAME       the scene to play: world (default), or kit-range, the combat kit's\n"
           "                     range with weapons, pick-ups and walking characters\n"
           "  --help, -h         show this help\n";
}

// The first variable that is set and not empty wins. With only HOME=/home/user the folder is
// /home/user/.local/share/fishing; with neither variable it is fishing-data in the current folder.
std::filesystem::path GameOptions::DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "fishing";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "fishing";
    return std::filesystem::current_path() / "fishing-data";
}
