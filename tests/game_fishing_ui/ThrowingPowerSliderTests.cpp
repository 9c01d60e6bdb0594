/*
 * Checks the throwing power bar from the start of a throw to the fading of its grade. StartThrow
 * shows the bar at zero and lets it swing; CompleteThrow stops it, returns its value and starts a
 * timed sequence that fades a graded label in and out and then hides the bar. The fixture wires a
 * slider and a label into the widget, and the tests step quarter-second frames through both
 * phases.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/fishing/ThrowingPowerSlider.h"
#include "tests/game_fishing_ui/FishingUITest.h"

#include <string>

namespace {
class ThrowingPowerSliderTest : public FishingUITest
{
protected:
    ThrowingPowerSliderTest()
    {
        RectTransform& rect = UI::CreateObject("ThrowingPowerSlider", &canvas.transform());
        widget = &rect.gameObject().AddComponent<ThrowingPowerSlider>();
        bar = &UI::CreateObject("Slider", &rect).gameObject().AddComponent<Slider>();
        label = &UI::CreateObject("PowerText", &rect).gameObject().AddComponent<Text>();
        widget->_throwingPowerSlider = bar;
        widget->_powerText = label;
        // Hidden at first, so that a test can see StartThrow show it.
        bar->gameObject().SetActive(false);
    }

    // The bar's value after each of `frames` quarter-second frames.
    std::vector<float> Swing(int frames)
    {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Step(1, kQuarter);
            values.push_back(bar->value());
        }
        return values;
    }

    ThrowingPowerSlider* widget;
    Slider* bar;
    Text* label;
};

TEST_F(ThrowingPowerSliderTest, BarSwingsUpAndDownUntilReleased)
{
    // Label, value and bar all start in the state opposite to the one StartThrow must leave, so
    // that a missing reset is noticed.
    label->gameObject().SetActive(true);
    bar->SetValue(0.7f);
    widget->StartThrow();
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(bar->value(), 0.0f);

    // The bar moves by 2 a second and turns at 0 and 1. Steps of 0.5 are exact in binary, which
    // allows comparing with equality.
    EXPECT_EQ(Swing(10), (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(widget->CompleteThrow(), 1.0f);
    EXPECT_EQ(Swing(2), (std::vector<float>{1, 1}));
}

TEST_F(ThrowingPowerSliderTest, ReleaseGradesTheRawValue)
{
    struct Case
    {
        float value;
        std::string text;
        Color color;
    };
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    // The bounds belong to the better grade: 0.85 is already Perfect and 0.4 already Normal.
    // Values just below them would change grade if the power were rounded first.
    const Case cases[] = {
        {1.0f, "Perfect", {0, 1, 0, 1}}, {0.85f, "Perfect", {0, 1, 0, 1}}, {0.8499f, "Normal", yellow},
        {0.4f, "Normal", yellow},        {0.3999f, "Weak", {1, 0, 0, 1}},  {0.0f, "Weak", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        widget->StartThrow();
        // Has to follow StartThrow, which sets the bar back to 0.
        bar->SetValue(c.value);
        label->transform().SetLocalScale({3, 3, 3});
        EXPECT_EQ(widget->CompleteThrow(), c.value);
        EXPECT_EQ(label->text, c.text);
        // The grade's colour is set at once but with alpha 0, since the fade in has yet to run.
        EXPECT_EQ(label->color, (Color{c.color.r, c.color.g, c.color.b, 0}));
        EXPECT_EQ(label->transform().localScale(), Vector3::one());
        EXPECT_TRUE(label->gameObject().activeSelf());
    }
}

TEST_F(ThrowingPowerSliderTest, GradeFadesInAndOutThenBarHidesTwoSecondsAfterRelease)
{
    widget->StartThrow();
    Swing(1);
    widget->CompleteThrow();
    // Counted from the release, the label is opaque at 0.5 s and still at 1.5 s, is fading at 1.75
    // s, and is gone just after 2 s.
    Step(2, kQuarter);
    EXPECT_EQ(label->color.a, 1.0f);
    EXPECT_EQ(label->transform().localScale(), Vector3::one());
    Step(4, kQuarter);
    EXPECT_EQ(label->color.a, 1.0f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Step(1, kQuarter);
    EXPECT_LT(label->color.a, 1.0f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // The sequence's float lengths add up to a hair over 2 s.
    Step(1, kQuarter);
    Step(1, 0.01f);
    EXPECT_EQ(label->color.a, 0.0f);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_TRUE(label->gameObject().activeSelf());
}

TEST_F(ThrowingPowerSliderTest, NewThrowKeepsItsBarWhileTheLastGradeWouldStillRun)
{
    widget->StartThrow();
    widget->CompleteThrow();
    Step(4, kQuarter);
    widget->StartThrow();
    // The old sequence had one second left when the new throw began. Two more seconds pass its
    // end, where it would have hidden the bar.
    Step(8, kQuarter);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FALSE(label->gameObject().activeSelf());
}

TEST_F(ThrowingPowerSliderTest, WithoutBarOrLabelTheThrowHasNoPower)
{
    widget->_throwingPowerSlider = nullptr;
    widget->_powerText = nullptr;
    widget->StartThrow();
    Step(3, kQuarter);
    EXPECT_EQ(widget->CompleteThrow(), 0.0f);
    // Runs 2.5 s, past the end of a grade sequence, so that its later steps are also tried without
    // a bar or label.
    Step(10, kQuarter);
}
} // namespace
