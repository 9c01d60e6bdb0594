/*
 * Checks the caught-fish panel on its own, with a hand-built text and icon instead of the laid-out
 * canvas. Show looks the id up in the fixture's small fish table, fills both widgets and turns the
 * panel on.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/fishing/FishPreview.h"
#include "game/ui/rodpopup/IconSprites.h"
#include "tests/game_fishing_ui/FishingUITest.h"

#include <string>

namespace {
class FishPreviewTest : public FishingUITest
{
protected:
    // The panel starts switched off, so finding it active after Show proves that Show opened it.
    FishPreviewTest()
    {
        GameObject& object = UI::CreateObject("FishPreview", &canvas.transform()).gameObject();
        preview = &object.AddComponent<FishPreview>();
        preview->_text = UI::CreateObject("Text", &object.transform()).gameObject().AddComponent<Text>();
        preview->_icon = UI::CreateObject("Icon", &object.transform()).gameObject().AddComponent<Image>();
        object.SetActive(false);
    }

    FishPreview* preview;
};

TEST_F(FishPreviewTest, ShowsTheFishsNameWeightAndIcon)
{
    struct Case
    {
        float weight;
        std::string text;
    };
    // Weights print without padding zeros or float noise: 3.0 gives "3" and 0.1 stays "0.1".
    const Case cases[] = {
        {1.2f, "You caught Sardine at 1.2 kg!"},
        {3.0f, "You caught Sardine at 3 kg!"},
        {0.1f, "You caught Sardine at 0.1 kg!"},
        {12.5f, "You caught Sardine at 12.5 kg!"},
    };
    for (const Case& c : cases) {
        preview->Show("fish_1", c.weight);
        EXPECT_EQ(preview->_text->text, c.text);
    }
    EXPECT_TRUE(preview->gameObject().activeSelf());
    ASSERT_NE(preview->_icon->sprite, nullptr);
    EXPECT_EQ(preview->_icon->sprite->name, "Icons/Fish/fish_1");
}

TEST_F(FishPreviewTest, IconIsThePictureTheContentGivesForTheRowsIconName)
{
    const auto picture = std::make_shared<const Sprite>(Sprite{"fish", std::make_shared<Texture2D>(4, 4)});
    IconSprites::SetSource(
        [picture](const std::string& name) { return name == "Icons/Fish/fish_1" ? picture : nullptr; });
    preview->Show("fish_1", 1.0f);
    // The source is static and would carry over into later tests, so it is cleared before the
    // check.
    IconSprites::SetSource(nullptr);
    EXPECT_EQ(preview->_icon->sprite, picture);
}

TEST_F(FishPreviewTest, FishMissingFromTheTableShowsItsIdWithoutIcon)
{
    // A known fish goes first to put a sprite in the icon; the null check below then proves that
    // an unknown id clears it.
    preview->Show("fish_1", 1.0f);
    preview->Show("gone", 1.5f);
    EXPECT_EQ(preview->_text->text, "You caught gone at 1.5 kg!");
    EXPECT_EQ(preview->_icon->sprite, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No fish data for gone: the preview shows its id"));
}
} // namespace
