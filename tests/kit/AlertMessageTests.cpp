/*
 * Runs AlertMessage through engine frames and reads back the labels that its OnGUI leaves in GUI.
 * Drawn samples one moment; RecordShowings samples after every frame and turns the samples into
 * display intervals. The timing tests queue their alerts first, then compare those intervals with
 * alertTime and breakTime, allowing a few frames of slip. Tests that set no times rely on 3 s
 * displays and 1 s pauses.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "kit/AlertMessage.h"
#include "tests/support/EngineFixture.h"

#include <optional>
#include <string>
#include <vector>

using Gaitwerk::AlertMessage;

namespace {

struct Showing
{
    std::string text;
    float from;
    float to;
};

class AlertMessageTest : public EngineFixture
{
protected:
    // What the interface pass draws now: the one label's text, or nothing.
    std::optional<GUILabel> Drawn()
    {
        // Each call starts a new pass, so asking twice about the same moment still finds one
        // label, not two.
        GUI::BeginPass();
        alert.OnGUI();
        if (GUI::labels().empty())
            return std::nullopt;
        EXPECT_EQ(GUI::labels().size(), 1u);
        return GUI::labels().front();
    }

    // Runs frames for `seconds` and lists each uninterrupted display, in seconds after the first frame.
    std::vector<Showing> RecordShowings(float seconds)
    {
        std::vector<Showing> showings;
        std::optional<std::string> previous;
        Step();
        const float start = Time::time();
        // The loop ends only as Time::time() advances, so the clock must be running. A display
        // still on at the end keeps `to` equal to `from`.
        while (Time::time() - start < seconds) {
            const float now = Time::time() - start;
            const std::optional<GUILabel> label = Drawn();
            const std::optional<std::string> text =
                label ? std::optional<std::string>(label->text) : std::nullopt;
            // Close the old display before appending a new one: when one text directly replaces
            // another, back() must still be the old entry. Equal texts with no empty sample
            // between them count as one display.
            if (previous && previous != text)
                showings.back().to = now;
            if (text && previous != text)
                showings.push_back({*text, now, now});
            previous = text;
            Step();
        }
        return showings;
    }

    AlertMessage& alert = GameObject::Create("Alerts").AddComponent<AlertMessage>();
};

struct Timing
{
    float alertTime;
    float breakTime;
};

TEST_F(AlertMessageTest, AlertsShowInOrderForAlertTimeWithBreakTimeBetween)
{
    for (const Timing timing : {Timing{3.0f, 1.0f}, Timing{0.5f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "alert " << timing.alertTime << " s, break " << timing.breakTime);
        alert.alertTime = timing.alertTime;
        alert.breakTime = timing.breakTime;
        for (const char* text : {"first", "second", "third"})
            alert.AddAlert(text);

        const float cycle = timing.alertTime + timing.breakTime;
        // For 3 s and 1 s this records 13 s. It has to outlast the third pause, because the same
        // component serves the next pair of times.
        const std::vector<Showing> showings = RecordShowings(3 * cycle + 1.0f);

        ASSERT_EQ(showings.size(), 3u);
        const char* expected[] = {"first", "second", "third"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(expected[i]);
            EXPECT_EQ(showings[i].text, expected[i]);
            // Each start may slip by up to a frame behind the end of the previous pause.
            EXPECT_NEAR(showings[i].from, i * cycle, 2 * kFrame * (i + 1));
            EXPECT_NEAR(showings[i].to - showings[i].from, timing.alertTime, 2 * kFrame);
        }
    }
}

TEST_F(AlertMessageTest, SameTextAddedTwiceIsShownTwice)
{
    alert.AddAlert("again");
    alert.AddAlert("again");

    const std::vector<Showing> showings = RecordShowings(10.0f);

    ASSERT_EQ(showings.size(), 2u);
    EXPECT_EQ(showings[0].text, "again");
    EXPECT_EQ(showings[1].text, "again");
    // Without this gap the recorder would merge the two equal texts into a single entry.
    EXPECT_NEAR(showings[1].from - showings[0].to, 1.0f, 2 * kFrame);
}

TEST_F(AlertMessageTest, AlertAddedLaterWaitsForThePauseToEnd)
{
    alert.AddAlert("first");
    Step(10);
    // Queued while the first is still showing. At 60 frames a second, 190 frames are 3.17 s,
    // inside the pause from 3 s to 4 s, and 250 frames are 4.17 s, just past it.
    alert.AddAlert("second");
    Step(180); // 3.2 s in: the first has gone, its pause runs
    EXPECT_FALSE(Drawn());
    Step(60); // 4.2 s in
    const std::optional<GUILabel> label = Drawn();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "second");
}

TEST_F(AlertMessageTest, NothingIsDrawnWithoutAlerts)
{
    Step(5);
    EXPECT_FALSE(Drawn());
}

struct Placement
{
    int screenWidth;
    int screenHeight;
    float x;
    float y;
};

TEST_F(AlertMessageTest, LabelSitsAboveTheScreenCentreByWholePixelHalves)
{
    alert.AddAlert("hello");
    Step();
    // Both coordinates are half the screen size, rounded down, minus 200: 1081 / 2 gives 540 and x
    // = 340, while 199 / 2 gives 99 and y = -101.
    for (const Placement& placement : {Placement{1080, 1920, 340, 760}, Placement{1081, 1921, 340, 760},
                                       Placement{1280, 720, 440, 160}, Placement{301, 199, -50, -101}}) {
        SCOPED_TRACE(testing::Message() << placement.screenWidth << " x " << placement.screenHeight);
        Screen::SetResolution(placement.screenWidth, placement.screenHeight);
        const std::optional<GUILabel> label = Drawn();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, "hello");
        EXPECT_EQ(label->rect.x, placement.x);
        EXPECT_EQ(label->rect.y, placement.y);
        EXPECT_EQ(label->rect.width, 400.0f);
        EXPECT_EQ(label->rect.height, 100.0f);
        EXPECT_EQ(label->style.fontSize, 22);
        EXPECT_EQ(label->style.alignment, TextAnchor::UpperCenter);
    }
}

TEST_F(AlertMessageTest, AlertStaysWhileGameTimeIsFrozen)
{
    alert.AddAlert("frozen");
    Step();
    Time::SetTimeScale(0.0f);
    Step(600);
    ASSERT_TRUE(Drawn());
    EXPECT_EQ(Drawn()->text, "frozen");
}

TEST_F(AlertMessageTest, DeactivatingMidAlertKeepsTheQueueGoing)
{
    alert.AddAlert("cut short");
    alert.AddAlert("next");
    Step(30);
    alert.gameObject().SetActive(false);
    Step(600);
    alert.gameObject().SetActive(true);

    // The half second shown before deactivation doesn't count: the alert starts over and gets its
    // full 3 s, not the remaining 2.5 s.
    const std::vector<Showing> showings = RecordShowings(10.0f);

    ASSERT_EQ(showings.size(), 2u);
    EXPECT_EQ(showings[0].text, "cut short");
    EXPECT_NEAR(showings[0].to - showings[0].from, 3.0f, 2 * kFrame);
    EXPECT_EQ(showings[1].text, "next");
}

} // namespace
