#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The type of the static variable that `line` declares, or nothing when it declares none: a
// function has its parentheses before the end of the declaration.
std::optional<std::string> StaticVariableType(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    constexpr std::string_view kStatic = "static ";
    constexpr std::string_view kInline = "inline ";
    if (!line.starts_with(kStatic))
        return std::nullopt;
    line.remove_prefix(kStatic.size());
    if (line.starts_with(kInline))
        line.remove_prefix(kInline.size());
    const size_t end = line.find_first_of("=;{");
    if (end == std::string_view::npos || line.find('(') < end)
        return std::nullopt;
    std::string_view declaration = line.substr(0, end);
    declaration.remove_suffix(declaration.size() - declaration.find_last_not_of(' ') - 1);
    const size_t name = declaration.find_last_of(' ');
    if (name == std::string_view::npos)
        return std::nullopt;
    return std::string(declaration.substr(0, name));
}

// Every static variable of the game and of the character kit is per-run state: declared as
// PerRun<...>, which the engine resets when it shuts down, or a Ref<...>, which reads as none once
// its object is gone. Anything else would carry one run's state into the next one in the process.
TEST(PerRunStateTest, EveryStaticOfTheGameAndTheKitIsResetWithTheRun)
{
    const char* sourceDir = std::getenv("FISHING_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr) << "FISHING_SOURCE_DIR names the source tree";
    const std::filesystem::path source = sourceDir;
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
                const std::optional<std::string> type = StaticVariableType(line);
                if (!type)
                    continue;
                ++checked;
                if (!type->starts_with("const") && !type->starts_with("PerRun<") &&
                    !type->starts_with("Ref<"))
                    found.push_back(std::filesystem::relative(entry.path(), source).string() + ":" +
                                    std::to_string(number) + ": " + line);
            }
        }
    }
    EXPECT_GT(checked, 10) << "the search no longer finds the statics";
    EXPECT_EQ(found, std::vector<std::string>{}) << "declare these as PerRun<...>";
}

} // namespace
