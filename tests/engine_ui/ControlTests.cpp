/*
 * Checks how a slider clamps, rounds and reports its value and lays out its fill, and how a toggle
 * flips and shows its mark. The slider tests call the setters directly without stepping a frame,
 * while the toggle test sends clicks through the scripted pointer and the event system. What
 * onValueChanged raises is collected in changes, so a test can compare the whole sequence of
 * notifications with the calls that caused it.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine_ui/UIFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {
class SliderTest : public UIFixture
{
protected:
    SliderTest()
    {
        slider.onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    Slider& slider = Box("Slider", {0, 0}, {200, 20}).gameObject().AddComponent<Slider>();
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueStaysWithinTheRange)
{
    struct Case
    {
        float set;
        float expected;
    };
    // The range starts as 0..1. NaN has to become a real number, here the minimum, since a stored
    // NaN would compare unequal even to itself.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-3.0f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.value(), c.expected) << c.set;
    }

    // The value stands at 1 after the infinity case, so a minimum of 2 has to carry it along.
    slider.SetMinValue(2.0f);
    EXPECT_EQ(slider.value(), 2.0f);
    EXPECT_EQ(slider.normalizedValue(), 0.0f);
    slider.SetMaxValue(10.0f);
    // Halfway through 2..10 is 2 + 0.5 * 8 = 6. Lowering the maximum to 4 then pulls the value
    // down at once.
    slider.SetNormalizedValue(0.5f);
    EXPECT_EQ(slider.value(), 6.0f);
    slider.SetMaxValue(4.0f);
    EXPECT_EQ(slider.value(), 4.0f);
}

TEST_F(SliderTest, WholeNumbersRoundHalfToEven)
{
    slider.SetMaxValue(10.0f);
    slider.SetValue(2.6f);
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.value(), 3.0f);
    // A tie goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    for (const auto& [set, expected] :
         {std::pair{2.5f, 2.0f}, std::pair{3.5f, 4.0f}, std::pair{7.2f, 7.0f}}) {
        slider.SetValue(set);
        EXPECT_EQ(slider.value(), expected) << set;
    }
}

TEST_F(SliderTest, ChangesAreRaisedOnlyWhenTheValueMoves)
{
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    // 7 is clamped to 1 and raised as 1; 8 clamps to the same 1 and raises nothing. The silent 0.2
    // is absent from the list, yet it is what the new maximum cuts to 0.1, and that change is
    // raised.
    slider.SetValue(7.0f);
    slider.SetValue(8.0f);
    slider.SetValueWithoutNotify(0.2f);
    slider.SetMaxValue(0.1f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.1f}));
    EXPECT_EQ(slider.value(), 0.1f);
}

TEST_F(SliderTest, FillSpansTheValuesFractionAlongTheDirection)
{
    RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &slider.transform());
    fill.SetAnchorMin({0, 0.2f});
    fill.SetAnchorMax({1, 0.8f});
    slider.SetFillRect(&fill);
    slider.SetValue(0.25f);
    EXPECT_TRUE(Near(fill.anchorMin(), {0, 0.2f}));
    EXPECT_TRUE(Near(fill.anchorMax(), {0.25f, 0.8f}));
    EXPECT_NEAR(fill.rect().width, 50.0f, 1e-3f);

    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_TRUE(Near(fill.anchorMin(), {0.75f, 0.2f}));
    EXPECT_TRUE(Near(fill.anchorMax(), {1, 0.8f}));
    // The slider writes just the axis it fills along, so x keeps the 0.75..1 left by the previous
    // direction.
    slider.SetDirection(Slider::Direction::BottomToTop);
    EXPECT_TRUE(Near(fill.anchorMin(), {0.75f, 0}));
    EXPECT_TRUE(Near(fill.anchorMax(), {1, 0.25f}));
}

class ToggleTest : public UIFixture
{
protected:
    Toggle& toggle = Box("Toggle", {0, 0}).gameObject().AddComponent<Toggle>();
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ClickFlipsTheSwitchAndRaisesTheNewValue)
{
    toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    // The mark is a child drawn over the toggle's centre, so the first click lands on it and has
    // to bubble up to the toggle.
    Image& mark = *Box("Mark", {0, 0}, {20, 20}, &toggle.transform()).gameObject().GetComponent<Image>();
    toggle.SetGraphic(&mark);
    EXPECT_TRUE(toggle.isOn());
    Click({640, 360});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    // The click already turned the toggle off, so this raises nothing, and neither does the silent
    // switch to on. The second false in changes comes from the later SetIsOn(false).
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    toggle.SetIsOn(false);
    toggle.interactable = false;
    Click({640, 360});
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle.isOn());
}
} // namespace
