/*
 * Checks the command line parser on its own, without starting a game: the help text against the
 * options taken, the defaults, and the values that must be refused with std::invalid_argument.
 */
#include "app/game/GameOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
TEST(GameOptionsTest, HelpListsEveryOptionTheCommandLineTakes)
{
    // Kept by hand, each option with a value that parses. A new option has to be added here to be
    // covered.
    const std::vector<std::vector<std::string>> options{
        {"--headless"},           {"--screenshot", "shot.png"},
        {"--size", "844x390"},    {"--touch"},
        {"--frames", "5"},        {"--seed", "7"},
        {"--data-dir", "dir"},    {"--script", "play.json"},
        {"--report", "out.json"}, {"--help"},
        {"--scene", "kit-range"},
    };
    const std::string usage = GameOptions::Usage();
    for (const auto& option : options) {
        SCOPED_TRACE(option[0]);
        EXPECT_NO_THROW(GameOptions::Parse(option));
        // The two leading spaces match an option at the start of its indented help entry, not a
        // mention of it inside a sentence.
        EXPECT_NE(usage.find("  " + option[0]), std::string::npos) << usage;
    }
    EXPECT_NE(usage.find("y counts from the bottom"), std::string::npos);
}

TEST(GameOptionsTest, SceneIsTheWorldUnlessTheKitRangeIsAskedFor)
{
    EXPECT_EQ(GameOptions::Parse({}).scene, "world");
    EXPECT_EQ(GameOptions::Parse({"--scene", "kit-range"}).scene, "kit-range");
    EXPECT_EQ(GameOptions::Parse({"--scene", "world"}).scene, "world");
    // The name must match exactly: other case, a part of the name and an empty value are all
    // refused.
    for (const std::string bad : {"Kit-Range", "range", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GameOptions::Parse({"--scene", bad}), std::invalid_argument);
    }
    EXPECT_THROW(GameOptions::Parse({"--scene"}), std::invalid_argument);
}

TEST(GameOptionsTest, SizeTakesWidthByHeightInPixels)
{
    const GameOptions defaults = GameOptions::Parse({});
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    const GameOptions phone = GameOptions::Parse({"--size", "844x390"});
    EXPECT_EQ(phone.width, 844);
    EXPECT_EQ(phone.height, 390);
    // A missing side, zero, a negative number, a side that is too large, stray characters and a
    // third number. "84ax390" must not be read as 84 by stopping at the letter.
    for (const std::string bad :
         {"844", "x390", "844x", "0x390", "844x-1", "9000x390", "84ax390", "844x390x2", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GameOptions::Parse({"--size", bad}), std::invalid_argument);
    }
}
} // namespace
