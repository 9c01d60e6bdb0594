/*
 * Checks the text made from floats and from numbered placeholders, which players see in messages.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace {
TEST(FormatTest, FloatsUseShortestRoundTripInvariantText)
{
    // Whole values lose the decimal point, and exponents carry a sign and at least two digits.
    const std::pair<float, const char*> cases[] = {
        {1.2f, "1.2"}, {0.1f, "0.1"}, {2.0f, "2"}, {-0.5f, "-0.5"}, {1e16f, "1E+16"}, {1.5e-7f, "1.5E-07"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToText(value), text) << value;
}

TEST(FormatTest, CompositePlaceholdersBracesAndMissingArguments)
{
    EXPECT_EQ(Format("You caught {0} at {1} kg!", "Carp", 1.2f), "You caught Carp at 1.2 kg!");
    EXPECT_EQ(Format("{1}{0}{1}", 1, "x"), "x1x");
    EXPECT_EQ(Format("{{0}} {0}", 5), "{0} 5");
    // Index 2 has no argument and x is no index, so both placeholders stay as written.
    EXPECT_EQ(Format("{2} {x}", 1), "{2} {x}");
}
} // namespace
