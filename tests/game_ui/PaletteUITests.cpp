/*
 * Checks the colour picker in two parts. The fixture tests hold or move the pointer over a palette
 * of known texels and compare the item's colour, the swatch, the texts and the marker. Init also
 * starts a search for the item's present colour, whose answer comes some frames later and moves
 * the marker alone, so those tests step and sleep until it can have arrived. The remaining tests
 * call PaletteSearch directly for the split into bands, the colour comparison and the bounds of
 * the pixel copy.
 */
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/player/SkinItem.h"
#include "game/ui/PaletteSearch.h"
#include "game/ui/PaletteUI.h"
#include "tests/support/GameFixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
// The palette's rectangle on the screen: 200 x 100 pixels about (300, 200).
const Vector3 kPaletteCentre{300, 200, 0};
// The palette therefore covers x from 200 to 400 and y from 150 to 250.
const Vector2 kPaletteSize{200, 100};

class PaletteUITest : public GameFixture
{
protected:
    PaletteUITest()
    {
        RectTransform& popup = UI::CreateObject("Picker");
        picker = &popup.gameObject().AddComponent<PaletteUI>();
        RectTransform& palette = UI::CreateObject("Palette", &popup);
        palette.SetSizeDelta(kPaletteSize);
        palette.SetPosition(kPaletteCentre);
        picker->_paletteImage = palette.gameObject().AddComponent<Image>();
        RectTransform& marker = UI::CreateObject("HandSpot", &palette);
        // Parked at the screen's origin, outside the palette, so that any placement shows up as a
        // move; StepUntilMarkerMoves depends on this.
        marker.SetPosition({0, 0, 0});
        picker->_handSpot = marker;
        picker->_resultImage = UI::CreateObject("Swatch", &popup).gameObject().AddComponent<Image>();
        picker->_RTxt = Label(popup, "R");
        picker->_GTxt = Label(popup, "G");
        picker->_BTxt = Label(popup, "B");
        picker->_hexTxt = Label(popup, "Hex");

        GameObject& shirt = GameObject::Create("Shirt");
        auto material = std::make_shared<Material>();
        // This grey differs from the colours the picking tests expect, so a recoloured item can be
        // told from an untouched one.
        material->color = {0.2f, 0.2f, 0.2f, 1};
        shirt.AddComponent<MeshRenderer>().materials.push_back(material);
        item = &shirt.AddComponent<SkinItem>();
    }

    static Text& Label(RectTransform& parent, const char* name)
    {
        return UI::CreateObject(name, &parent).gameObject().AddComponent<Text>();
    }

    // A palette of `width` x `height` texels, each of its own colour unless `colorAt` says otherwise.
    void Palette(int width, int height, Color (*colorAt)(int x, int y))
    {
        auto texture = std::make_shared<Texture2D>(width, height);
        // A read past the last texel gives the edge texel, which a pointer on the palette's top
        // right corner needs.
        texture->wrapMode = Texture2D::WrapMode::Clamp;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, colorAt(x, y));
        picker->_paletteImage->sprite = std::make_shared<const Sprite>(Sprite{"Palette", texture});
        Step();
    }

    // Colours differ for columns 0 to 3 and rows 0 to 7. The steps of 1/4 and 1/8 are exact in a
    // float, so the tests can compare for equality.
    static Color Distinct(int x, int y) { return {x * 0.25f, y * 0.125f, 0.5f, 1}; }

    // Leaves the pointer down; a caller that wants a new press must queue the Up itself.
    void HoldAt(const Vector2& point)
    {
        InputSystem::Get().QueuePointer(point, PointerAction::Down);
        Step();
    }

    // Steps until the marker leaves where it stands (or a bounded wait runs out).
    void StepUntilMarkerMoves()
    {
        const Vector3 start = Marker();
        // Gives up after 2000 rounds, at least two seconds, without failing. The caller's check of
        // the marker's position then reports the missing move.
        for (int i = 0; i < 2000 && Marker() == start; ++i) {
            Step();
            // Frames alone pass too quickly; the sleep gives the search real time to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Steps long enough for every band of a search to have answered.
    void StepWhileSearching()
    {
        // A search that finds nothing moves no marker, so there is no event to wait for here and a
        // fixed 200 rounds, at least 0.2 s, are run.
        for (int i = 0; i < 200; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Vector3 Marker() const { return picker->_handSpot->position(); }
    // The screen point at these fractions of the palette's rectangle.
    static Vector3 At(float fx, float fy)
    {
        // Fraction 0.5 is the centre and 0 the left or lower edge. At(2/3, 15/16) gives x = 300 +
        // 33.3 = 333.3 and y = 200 + 43.75 = 243.75.
        return {kPaletteCentre.x + (fx - 0.5f) * kPaletteSize.x,
                kPaletteCentre.y + (fy - 0.5f) * kPaletteSize.y, 0};
    }
    std::string Texts() const
    {
        return picker->_RTxt->text + " " + picker->_GTxt->text + " " + picker->_BTxt->text + " " +
               picker->_hexTxt->text;
    }

    PaletteUI* picker = nullptr;
    SkinItem* item = nullptr;
};

TEST_F(PaletteUITest, HoldingOnThePalettePicksTheTexelUnderThePointerAndPutsItOnTheItem)
{
    Palette(4, 8, &Distinct);
    // The palette is set first, because Init begins the search for the item's colour in it.
    picker->Init(*item);
    struct Case
    {
        Vector2 pointer;
        int column;
        int row;
    };
    // The texel is the pointer's fraction of the rectangle times the size, rounded down, with rows
    // counted from the bottom. For (260, 180) both fractions are 0.3, so 0.3 * 4 = 1.2 gives
    // column 1 and 0.3 * 8 = 2.4 gives row 2.
    for (const Case& c : {Case{{200, 150}, 0, 0}, Case{{399.9f, 249.9f}, 3, 7}, Case{{260, 180}, 1, 2}}) {
        HoldAt(c.pointer);
        const Color expected = Distinct(c.column, c.row);
        EXPECT_EQ(item->Color(), expected) << c.column << "," << c.row;
        EXPECT_EQ(picker->_resultImage->color, expected);
        EXPECT_EQ(Vector2(Marker()), c.pointer) << "the marker follows the pointer";
        // Released so that the next case begins with a press of its own.
        InputSystem::Get().QueuePointer(c.pointer, PointerAction::Up);
        Step();
    }
}

TEST_F(PaletteUITest, PointAtTheTopRightCornerReadsOnePastTheLastTexelWhichTheClampResolves)
{
    Palette(4, 8, &Distinct);
    picker->Init(*item);
    // Both fractions are exactly 1 here, which gives column 4 and row 8 in a palette that ends at
    // 3 and 7.
    InputSystem::Get().QueuePointer({400, 250}, PointerAction::Move);
    Step();
    // The pointer was moved but not pressed, so the pick is made by calling the handler directly.
    picker->OnClick();
    EXPECT_EQ(item->Color(), Distinct(3, 7));
}

TEST_F(PaletteUITest, OrangeShowsItsChannelsRoundedHalfToEvenAndItsHexCode)
{
    Palette(1, 1, [](int, int) { return Color{1, 0.5f, 0, 1}; });
    picker->Init(*item);
    HoldAt({300, 200});
    // Green is 0.5 * 255 = 127.5, a tie that goes to the even 128, written 80 in hex.
    EXPECT_EQ(Texts(), "R: 255 G: 128 B: 0 FF8000");
    EXPECT_EQ(item->Color(), Color(1, 0.5f, 0, 1));
}

TEST_F(PaletteUITest, PointerHeldOutsideChangesNothingUntilItMovesOntoThePalette)
{
    Palette(4, 8, &Distinct);
    picker->Init(*item);
    const Color before = item->Color();
    HoldAt({100, 100});
    EXPECT_EQ(item->Color(), before);
    // The texts are still empty because nothing has been picked yet.
    EXPECT_EQ(picker->_RTxt->text, "");
    // The button is still down from HoldAt, so moving onto the palette picks without a second
    // press.
    InputSystem::Get().QueuePointer({200, 150}, PointerAction::Move);
    Step();
    EXPECT_EQ(item->Color(), Distinct(0, 0));
}

TEST_F(PaletteUITest, PickingBeforeAnItemIsGivenOnlyShowsTheColour)
{
    Palette(4, 8, &Distinct);
    // Init has not been called, so the picker has no item to recolour and must still update the
    // swatch and texts.
    HoldAt({200, 150});
    EXPECT_EQ(picker->_resultImage->color, Distinct(0, 0));
    EXPECT_EQ(picker->_RTxt->text, "R: 0");
    EXPECT_EQ(picker->currentItem(), nullptr);
}

TEST_F(PaletteUITest, SearchPutsTheMarkerOnTheItemsColourInTheTopRow)
{
    Palette(3, 16, [](int x, int y) {
        return y == 15 && x == 2 ? Color{0.9f, 0.1f, 0.1f, 1} : Color{0, 0, 1, 1};
    });
    // Red and blue are each 0.005 away from the texel, which still counts as a match, and the
    // alpha of 0.2 against 1 plays no part.
    item->SetColor({0.905f, 0.1f, 0.095f, 0.2f});
    picker->Init(*item);
    StepUntilMarkerMoves();
    // The marker goes to the texel's lower left corner, column / width and row / height, and not
    // to its centre.
    EXPECT_EQ(Marker(), At(2.0f / 3.0f, 15.0f / 16.0f));
    // The item keeps its own 0.905 and does not take over the 0.9 of the texel that was found.
    EXPECT_EQ(item->Color(), Color(0.905f, 0.1f, 0.095f, 0.2f)) << "the search recolours nothing";
    EXPECT_EQ(picker->_RTxt->text, "");
}

TEST_F(PaletteUITest, SearchOfAColourInTwoPlacesFindsTheLowerOne)
{
    // The colour stands in row 50, column 0 and in row 3, column 3. The lower row wins even though
    // its column is farther to the right.
    Palette(4, 64, [](int x, int y) {
        return (y == 50 && x == 0) || (y == 3 && x == 3) ? Color{0.3f, 0.6f, 0.2f, 1} : Color{1, 1, 1, 1};
    });
    item->SetColor({0.3f, 0.6f, 0.2f, 1});
    picker->Init(*item);
    StepUntilMarkerMoves();
    EXPECT_EQ(Marker(), At(3.0f / 4.0f, 3.0f / 64.0f));
}

TEST_F(PaletteUITest, ColourOffByTheToleranceIsNotFoundAndTheMarkerStays)
{
    Palette(4, 8, [](int, int) { return Color{0.5f, 0.5f, 0.5f, 1}; });
    // The sum 0.515625 is exact in a float, so green is off by exactly 1/64, and a gap of that
    // size already counts as a different colour.
    item->SetColor({0.5f, 0.5f + 1.0f / 64.0f, 0.5f, 1});
    const Vector3 before = Marker();
    picker->Init(*item);
    StepWhileSearching();
    EXPECT_TRUE(log.Contains(LogType::Warning, "Color not found"));
    EXPECT_EQ(Marker(), before);
}

TEST(PaletteSearchTest, BandsSplitTheRowsEvenlyAndTheLastTakesWhatIsLeft)
{
    using Band = PaletteSearch::Band;
    // Ten rows over four bands give 10 / 4 = 2 each: 0-2, 2-4, 4-6, and the last runs from 6 to
    // 10. The end of a band is exclusive.
    const auto bands = PaletteSearch::Bands(10, 4);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0].first, 0);
    EXPECT_EQ(bands[0].end, 2);
    EXPECT_EQ(bands[3].first, 6);
    EXPECT_EQ(bands[3].end, 10);
    // Fewer rows than bands: every band but the last is empty, the last covers the picture.
    const auto shallow = PaletteSearch::Bands(3, 8);
    // Here 3 / 8 is 0, so seven bands are empty and the last holds rows 0 to 2. The number of
    // bands stays as asked.
    ASSERT_EQ(shallow.size(), 8u);
    for (size_t i = 0; i + 1 < shallow.size(); ++i)
        EXPECT_EQ(shallow[i].first, shallow[i].end);
    EXPECT_EQ(shallow.back().first, 0);
    EXPECT_EQ(shallow.back().end, 3);
    // One column and three rows, stored from row 0 up; the white one is row 1, which gives the
    // fraction 1/3.
    const PaletteSearch::Pixels pixels{{{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}}, 1, 3};
    EXPECT_EQ(PaletteSearch::FindInBand(pixels, shallow.back(), {1, 1, 1, 1}), Vector2(0, 1.0f / 3.0f));
    // This band ends before row 1, so the white texel lies outside it and nothing is found.
    EXPECT_EQ(PaletteSearch::FindInBand(pixels, Band{0, 1}, {1, 1, 1, 1}), std::nullopt);
}

TEST(PaletteSearchTest, SimilarMeansEachOfRedGreenAndBlueCloserThanTheToleranceAndAlphaIgnored)
{
    const Color base{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(PaletteSearch::ColorsAreSimilar(base, {0.509f, 0.491f, 0.5f, 0}, 0.01f));
    // Measured from 0 the gap is exactly the tolerance, free of rounding, and shows that the
    // comparison is strict.
    EXPECT_FALSE(PaletteSearch::ColorsAreSimilar({0, 0.5f, 0.5f, 1}, {0.01f, 0.5f, 0.5f, 1}, 0.01f));
    // One channel too far apart is enough to make the colours differ, here blue by 0.02.
    EXPECT_FALSE(PaletteSearch::ColorsAreSimilar(base, {0.5f, 0.5f, 0.52f, 1}, 0.01f));
}

TEST(PaletteSearchTest, CopyShorterThanItsSizeIsSearchedOnlyWhereItHoldsColours)
{
    // The size promises 2 * 5 = 10 colours but two are held. Neither matches the blue looked for,
    // so the search runs on to the end of what is there and must stop at it.
    const PaletteSearch::Pixels pixels{{{1, 0, 0, 1}, {1, 0, 0, 1}}, 2, 5};
    EXPECT_EQ(PaletteSearch::FindInBand(pixels, {0, 5}, {0, 0, 1, 1}), std::nullopt);
    // A width of 0 leaves no texel to look at, and the answer is again nothing.
    const PaletteSearch::Pixels empty{{}, 0, 4};
    EXPECT_EQ(PaletteSearch::FindInBand(empty, {0, 4}, {0, 0, 0, 1}), std::nullopt);
}
} // namespace
