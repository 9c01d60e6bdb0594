#include "app/game/GameOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(GameOptionsTest, HelpListsEveryOptionTheCommandLineTakes)
{
    const std::vector<std::vector<std::string>> options{
        {"--headless"},        {"--screenshot", "shot.png"}, {"--frames", "5"},        {"--seed", "7"},
        {"--data-dir", "dir"}, {"--script", "play.json"},    {"--report", "out.json"}, {"--help"},
    };
    const std::string usage = GameOptions::Usage();
    for (const auto& option : options) {
        SCOPED_TRACE(option[0]);
        EXPECT_NO_THROW(GameOptions::Parse(option));
        EXPECT_NE(usage.find("  " + option[0]), std::string::npos) << usage;
    }
    EXPECT_NE(usage.find("y counts from the bottom"), std::string::npos);
}
} // namespace
