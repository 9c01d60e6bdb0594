/*
 * Pins down the exact text JsonUtility writes for records and how it treats text that fits them
 * badly. Fish and Progress list their fields in Visit, and that one method serves both writing and
 * reading, so its order is also the order of members in the text and of the reported paths. Two
 * kinds of bad input are kept apart: a member of the wrong type is reported by path while the rest
 * is still read, whereas text that is not a JSON object, or is nested too deeply, throws and
 * leaves the record as it was.
 */
#include "engine/storage/JsonNesting.h"
#include "engine/storage/JsonUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Enums travel as their numbers, so the values are part of the saved format.
enum class Step
{
    First = 0,
    Second = 1,
};

struct Fish
{
    std::string Id;
    float Weight = 0;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("Id", Id);
        fields.Field("Weight", Weight);
    }
    // Compares Weight with ==, so a fish with a NaN weight would not even equal itself.
    bool operator==(const Fish&) const = default;
};

struct Progress
{
    int money = 0;
    // Non-empty defaults here and in rods let the tests tell a member that kept its default from
    // one that was cleared.
    std::string currentRod = "rod_1";
    std::vector<std::string> rods{"rod_1"};
    std::vector<Fish> fishes;
    Step step = Step::First;
    bool done = false;
    std::optional<int> best;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("money", money);
        fields.Field("currentRod", currentRod);
        fields.Field("rods", rods);
        fields.Field("fishes", fishes);
        fields.Field("step", step);
        fields.Field("done", done);
        fields.Field("best", best);
    }
    bool operator==(const Progress&) const = default;
};

TEST(JsonUtility, WritesCompactMembersInDeclarationOrder)
{
    EXPECT_EQ(
        JsonUtility::ToJson(Progress{}),
        R"({"money":0,"currentRod":"rod_1","rods":["rod_1"],"fishes":[],"step":0,"done":false,"best":null})");

    // The values are given by position, so reordering the fields of Progress or Fish changes what
    // they mean here.
    const Progress filled{-30,  "rod_2", {"rod_1", "rod_2"}, {{"a", 1.5f}, {"b", 0.1f}}, Step::Second,
                          true, 4};
    const std::string text = JsonUtility::ToJson(filled);
    EXPECT_EQ(text,
              R"({"money":-30,"currentRod":"rod_2","rods":["rod_1","rod_2"],)"
              R"("fishes":[{"Id":"a","Weight":1.5},{"Id":"b","Weight":0.1}],"step":1,"done":true,"best":4})");
    EXPECT_EQ(JsonUtility::FromJson<Progress>(text), filled);
}

TEST(JsonUtility, FloatsAreWrittenShortestAndReadBackExactly)
{
    // The text holds the fewest digits that identify the float, not the digits of its double
    // value: 0.1f gives 0.1, not 0.10000000149. Whole numbers keep a trailing .0, and the smallest
    // denormal needs just one digit.
    const struct
    {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.2f, "1.2"},
        {2.0f, "2.0"},
        {-0.0f, "-0.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {16777216.0f, "16777216.0"},
        // Read through a double and cast, this text would come back as the neighbouring float.
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = JsonUtility::ToJson(Fish{"a", c.value});
        EXPECT_EQ(text, std::string(R"({"Id":"a","Weight":)") + c.text + "}");
        const float back = JsonUtility::FromJson<Fish>(text).Weight;
        // Compares bytes because == would accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << back;
    }
}

TEST(JsonUtility, NonFiniteFloatIsWrittenAsNullAndLeavesTheFieldOnRead)
{
    const std::string text = JsonUtility::ToJson(Fish{"a", std::nanf("")});
    EXPECT_EQ(text, R"({"Id":"a","Weight":null})");
    // Starts from different values in both fields: Id must change to show that the text was read,
    // and Weight must stay 3 because null does not fit a float.
    Fish fish{"b", 3.0f};
    JsonUtility::FromJsonOverwrite(text, fish);
    EXPECT_EQ(fish, (Fish{"a", 3.0f}));
}

TEST(JsonUtility, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults)
{
    // The rods inside the unknown member must not reach the record's own rods. The fish lacks an
    // Id and keeps the empty default, and its whole number 2 is accepted as a float.
    const auto progress =
        JsonUtility::FromJson<Progress>(R"({"extra":{"rods":[1]},"money":5,"fishes":[{"Weight":2,"x":0}]})");
    Progress expected;
    expected.money = 5;
    expected.fishes = {{"", 2.0f}};
    EXPECT_EQ(progress, expected);
}

TEST(JsonUtility, MemberThatDoesNotFitLeavesTheFieldAndIsReported)
{
    // 2147483648 and -2147483649 lie one step outside the int range. 4294967296 is 2 to the power
    // 32, which would turn into 0, a valid Step, if it were cut to 32 bits unchecked.
    const struct
    {
        const char* text;
        const char* member;
    } cases[] = {
        {R"({"money":"5"})", "money"},          {R"({"money":1.5})", "money"},
        {R"({"money":2147483648})", "money"},   {R"({"money":-2147483649})", "money"},
        {R"({"money":1e300})", "money"},        {R"({"money":true})", "money"},
        {R"({"money":null})", "money"},         {R"({"currentRod":5})", "currentRod"},
        {R"({"rods":"rod_1"})", "rods"},        {R"({"done":1})", "done"},
        {R"({"fishes":{"Id":"a"}})", "fishes"}, {R"({"best":"4"})", "best"},
        {R"({"step":4294967296})", "step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Progress progress;
        // 7 differs from the default 0, so a field that was reset instead of left alone would
        // show.
        progress.money = 7;
        EXPECT_EQ(JsonUtility::FromJsonOverwrite(c.text, progress), std::vector<std::string>{c.member});
        Progress expected;
        expected.money = 7;
        EXPECT_EQ(progress, expected);
    }
}

TEST(JsonUtility, UnfitElementsAndNestedMembersAreReportedByPathInFieldOrder)
{
    Progress progress;
    const std::vector<std::string> unfit = JsonUtility::FromJsonOverwrite(
        R"({"fishes":[{"Id":"a","Weight":"heavy"},5,{"Id":7}],"rods":[1,"rod_2"],"money":3,"done":"yes"})",
        progress);
    // The text has fishes before rods, yet rods[0] comes first because Visit names rods first.
    EXPECT_EQ(unfit,
              (std::vector<std::string>{"rods[0]", "fishes[0].Weight", "fishes[1]", "fishes[2].Id", "done"}));
    EXPECT_EQ(progress.money, 3);
    // An unfit element becomes an empty one instead of being dropped, so rod_2 keeps index 1.
    EXPECT_EQ(progress.rods, (std::vector<std::string>{"", "rod_2"}));
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"money":4,"unknown":"x"})", progress).empty());
}

TEST(JsonUtility, WholeNumbersAndIntegerEdgesAreRead)
{
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"money":5.0})").money, 5);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"money":-2147483648})").money, INT_MIN);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"money":2147483647})").money, INT_MAX);
    // An enum takes a number that none of its names has; just the integer range is checked.
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"step":99})").step, static_cast<Step>(99));
    EXPECT_EQ(JsonUtility::FromJson<Fish>(R"({"Weight":3})").Weight, 3.0f);
    // 1e39 is above the largest float, about 3.4e38, so Weight keeps its default instead of
    // becoming infinite.
    EXPECT_EQ(JsonUtility::FromJson<Fish>(R"({"Weight":1e39})").Weight, 0.0f);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"best":null})").best, std::nullopt);
}

TEST(JsonUtility, ArraysOfRecordsAreReplacedAndKeepTheirLength)
{
    Progress progress;
    progress.fishes = {{"old", 1.0f}};
    JsonUtility::FromJsonOverwrite(R"({"fishes":[{"Id":"a","Weight":1.5},5,{"Id":"c"}],"rods":[]})",
                                   progress);
    // The old list does not shine through: the third fish has no Weight in the text and gets 0,
    // and the element 5 becomes a default Fish.
    EXPECT_EQ(progress.fishes, (std::vector<Fish>{{"a", 1.5f}, {}, {"c", 0.0f}}));
    EXPECT_TRUE(progress.rods.empty());
}

TEST(JsonUtility, UnreadableTextThrowsAndLeavesTheRecord)
{
    // The last four are valid JSON but not objects, and they throw as well. In the fourth, a good
    // money member stands before the stray comma, so a reader that filled fields while parsing
    // would change the 7.
    const char* cases[] = {"", "{", "not json", R"({"money":1,})", "[1,2]", "5", "null", R"("text")"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Progress progress;
        progress.money = 7;
        EXPECT_THROW(JsonUtility::FromJsonOverwrite(text, progress), JsonError);
        EXPECT_EQ(progress.money, 7);
        EXPECT_THROW(JsonUtility::FromJson<Progress>(text), JsonError);
    }
}

// Freeing a document nested this deep overflowed the stack in both builds.
TEST(JsonUtility, TextNestedDeeperThanTheLimitThrowsBeforeItIsParsed)
{
    constexpr int kLevels = 100000;
    const std::string deep =
        R"({"fishes":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + R"(,"money":3})";
    Progress progress;
    EXPECT_THROW(JsonUtility::FromJsonOverwrite(deep, progress), JsonError);
    EXPECT_EQ(progress, Progress{});

    // The object itself is one level, so it holds levels - 1 arrays: nested(3) has two. This puts
    // the two calls below exactly at the limit and one past it.
    const auto nested = [](int levels) {
        return R"({"fishes":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') +
               R"(,"money":3})";
    };
    EXPECT_EQ(JsonUtility::FromJson<Progress>(nested(JsonNesting::kLimit)).money, 3);
    EXPECT_THROW(JsonUtility::FromJson<Progress>(nested(JsonNesting::kLimit + 1)), JsonError);
}

TEST(JsonNesting, BracketsInsideStringsDoNotCount)
{
    const std::string brackets(1000, '[');
    // The escaped quote does not end the string, so the three brackets after it are still text. In
    // the next line the backslash is itself escaped, the quote closes the string, and the 1000
    // brackets count.
    EXPECT_TRUE(JsonNesting::IsWithinLimit(R"({"Id":")" + brackets + R"(\"[[[","Weight":1})"));
    EXPECT_FALSE(JsonNesting::IsWithinLimit(R"({"Id":"\\",)" + brackets));
    // Closing brackets with nothing open do not upset the count, even though such text is no valid
    // JSON.
    EXPECT_TRUE(JsonNesting::IsWithinLimit(std::string(1000, ']') + "[[]]"));
}

TEST(JsonUtility, TextsAreEscapedAndInvalidUtf8DoesNotThrow)
{
    const Fish quoted{"a\"b\\c\n", 1.0f};
    const std::string text = JsonUtility::ToJson(quoted);
    EXPECT_EQ(text, R"({"Id":"a\"b\\c\n","Weight":1.0})");
    EXPECT_EQ(JsonUtility::FromJson<Fish>(text), quoted);

    // The byte FF cannot occur in UTF-8; it is written as the replacement character U+FFFD, whose
    // bytes are EF BF BD.
    EXPECT_EQ(JsonUtility::ToJson(Fish{"\xff", 1.0f}), "{\"Id\":\"\xEF\xBF\xBD\",\"Weight\":1.0}");
}

TEST(JsonUtility, FlatObjectKeepsInsertionOrderAndWritesNoneAsNull)
{
    EXPECT_EQ(
        JsonUtility::ToFlatObject({{"location", "Bay"}, {"boat", std::nullopt}, {"days since reg", "0"}}),
        R"({"location":"Bay","boat":null,"days since reg":"0"})");
    // Putting z before a shows that the keys are not sorted.
    EXPECT_EQ(JsonUtility::ToFlatObject({{"z", "1"}, {"a", "say \"hi\""}}), R"({"z":"1","a":"say \"hi\""})");
    EXPECT_EQ(JsonUtility::ToFlatObject({}), "{}");
}
} // namespace
