/*
 * Parses the arguments and runs the game. A bad command line prints its reason and the usage to
 * stderr and exits with 2; --help prints to stdout and exits with 0.
 */
#include "app/game/FishingApp.h"
#include "app/game/GameOptions.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    GameOptions options;
    try {
        options = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "fishing: " << error.what() << "\n" << GameOptions::Usage();
        return 2;
    }
    if (options.showHelp) {
        std::cout << GameOptions::Usage();
        return 0;
    }
    return FishingApp(std::move(options)).Run();
}
