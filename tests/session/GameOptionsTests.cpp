#include "app/game/GameOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
TEST(GameOptionsTest, SizeTakesWidthByHeightInPixels)
{
    const GameOptions defaults = GameOptions::Parse({});
    EXPECT_EQ(defaults.width, 1280);
    EXPECT_EQ(defaults.height, 720);
    const GameOptions phone = GameOptions::Parse({"--size", "844x390"});
    EXPECT_EQ(phone.width, 844);
    EXPECT_EQ(phone.height, 390);
    for (const std::string bad :
         {"844", "x390", "844x", "0x390", "844x-1", "9000x390", "84ax390", "844x390x2", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GameOptions::Parse({"--size", bad}), std::invalid_argument);
    }
}
} // namespace
