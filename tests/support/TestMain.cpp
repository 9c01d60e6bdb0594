#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; FISHING_TEST_LOG=1 echoes it for debugging.
    Debug::SetEchoToStderr(std::getenv("FISHING_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
