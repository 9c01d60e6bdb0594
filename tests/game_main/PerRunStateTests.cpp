#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Every static variable of the game and of the character kit is per-run state: declared as
// PerRun<...>, which the engine resets when it shuts down, or a Ref<...>, which reads as none once
// its object is gone. Anything else would carry one run's state into the next one in the process.
TEST(PerRunStateTest, EveryStaticOfTheGameAndTheKitIsResetWithTheRun)
{
    const char* sourceDir = std::getenv("FISHING_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr) << "FISHING_SOURCE_DIR names the source tree";
    const std::filesystem::path source = sourceDir;
    // `static` and an optional `inline`, a type without parentheses (no function), a name, an
    // optional initializer.
    const std::regex staticVariable(
        R"(^\s*static\s+(?:inline\s+)?([^();]+?)\s+\w+\s*(?:=[^;]*|\{[^;]*\})?;)");
    const std::regex resetWithTheRun(R"((const|constexpr)\b.*|PerRun<.*|Ref<.*)");
    std::vector<std::string> found;
    int checked = 0;
    for (const char* folder : {"game", "kit"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp")
                continue;
            std::ifstream file(entry.path());
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, staticVariable))
                    continue;
                ++checked;
                if (!std::regex_match(match[1].str(), resetWithTheRun))
                    found.push_back(std::filesystem::relative(entry.path(), source).string() + ":" +
                                    std::to_string(number) + ": " + line);
            }
        }
    }
    EXPECT_GT(checked, 10) << "the search no longer finds the statics";
    EXPECT_EQ(found, std::vector<std::string>{}) << "declare these as PerRun<...>";
}

} // namespace
