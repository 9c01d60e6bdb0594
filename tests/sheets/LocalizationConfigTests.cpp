/*
 * Loads small CSV pages into a localization table and checks the lookups by item id and language
 * code. UpdateData takes the language codes from the header row and one item from each row below;
 * GetText and GetItem then answer from these items. A lookup that finds nothing logs an error and
 * returns a substitute, while a page that cannot be read throws and leaves the earlier items in
 * place.
 */
#include "sheets/samples/LocalizationConfig.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
using Sheets::Samples::LocalizationConfig;

// Two items in two languages; the line feed at the end adds no third item.
constexpr const char* kGreetings = "item,en,de\na,Hello,Hallo\nb,Bye,Tsch\xC3\xBCss\n";

class LocalizationConfigTest : public testing::Test
{
protected:
    // Declared before config, so it is already capturing when config is built and still is when
    // config is destroyed.
    LogCapture log;
    LocalizationConfig config;
};

TEST_F(LocalizationConfigTest, TextInLanguageOrFirstLanguage)
{
    config.UpdateData(kGreetings);
    EXPECT_EQ(config.GetText("b", "de"), "Tsch\xC3\xBCss");
    EXPECT_EQ(config.GetText("a", "en"), "Hello");
    // No column is named fr, so the text of the first language, en, is given, and this fallback is
    // not logged.
    EXPECT_EQ(config.GetText("b", "fr"), "Bye");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LocalizationConfigTest, UnknownIdLogsAndStandsForItself)
{
    config.UpdateData(kGreetings);
    EXPECT_EQ(config.GetText("c", "en"), "c");
    EXPECT_TRUE(log.Contains(LogType::Error, "Not exist localization for 'c'"));
    EXPECT_EQ(config.GetItem("c"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not exist item 'c'"));
}

TEST_F(LocalizationConfigTest, ItemsKeepHeaderOrderOfLanguages)
{
    config.UpdateData(kGreetings);
    const auto item = config.GetItem("a");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "a");
    ASSERT_EQ(item->languages.size(), 2u);
    EXPECT_EQ(item->languages[0].languageId, "en");
    EXPECT_EQ(item->languages[0].value, "Hello");
    EXPECT_EQ(item->languages[1].languageId, "de");
    EXPECT_EQ(item->languages[1].value, "Hallo");
}

TEST_F(LocalizationConfigTest, IdEqualToHeaderTextReadsHeaderRow)
{
    // The empty third header cell ends the language codes, so en is the only one. The id b is
    // found first in the header row itself, and its text is the cell to the right of that match,
    // not the one in the second row.
    config.UpdateData("item,en,,b,from header\nb,from row\n");
    EXPECT_EQ(config.GetText("b", "en"), "from header");
    // Right of a header code stand fewer texts than there are codes.
    EXPECT_THROW(config.UpdateData("item,en,de\nen,x,y\n"), std::out_of_range);
}

TEST_F(LocalizationConfigTest, RepeatedIdAnswersFromFirstRow)
{
    config.UpdateData("item,en\na,first\na,second\n");
    // Both rows are kept as items; only the lookup settles on the first.
    EXPECT_EQ(config.items().size(), 2u);
    EXPECT_EQ(config.GetText("a", "en"), "first");
    EXPECT_EQ(config.GetItem("a")->languages[0].value, "first");
}

TEST_F(LocalizationConfigTest, WhiteSpaceTextWarnsAndStays)
{
    // A no-break space and a plain space count as empty for the warning, but the text is returned
    // unchanged.
    config.UpdateData("item,en,de\na,\xC2\xA0 ,Hallo\n");
    EXPECT_TRUE(log.Contains(LogType::Warning, "'a' - 'en' has empty value"));
    EXPECT_EQ(config.GetText("a", "en"), "\xC2\xA0 ");
}

TEST_F(LocalizationConfigTest, ValuesBeyondLastCodeAreIgnored)
{
    config.UpdateData("item,en\na,Hello,extra\n");
    EXPECT_EQ(config.GetItem("a")->languages.size(), 1u);
}

TEST_F(LocalizationConfigTest, FailedUpdateLeavesItemsAsTheyWere)
{
    config.UpdateData(kGreetings);
    // The first page lacks the item header cell. The second fails only at row b, which has one
    // text for two codes, after row a was readable, so the new "Hi" must not show in the table.
    for (const char* page : {"id,en\na,x\n", "item,en,de\na,Hi,Hallo\nb,Bye\n"}) {
        EXPECT_THROW(config.UpdateData(page), std::out_of_range) << page;
        EXPECT_EQ(config.items().size(), 2u) << page;
        EXPECT_EQ(config.GetText("a", "en"), "Hello") << page;
        EXPECT_EQ(config.GetText("b", "de"), "Tsch\xC3\xBCss") << page;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "Not have cell with key: 'item'"));
}

TEST_F(LocalizationConfigTest, TableWithoutLanguagesHasEmptyItems)
{
    config.UpdateData("item\na\nb\n");
    ASSERT_EQ(config.items().size(), 2u);
    EXPECT_TRUE(config.items()[0].languages.empty());
    // With no language there is no first one to fall back on, so even a known id stands for itself
    // and an error is logged.
    EXPECT_EQ(config.GetText("a", "en"), "a");
    EXPECT_TRUE(log.Contains(LogType::Error, "Not exist localization for 'a'"));
}

} // namespace
