/*
 * Feeds JSON input scripts to the input system and checks when their entries fire, where their
 * pointers land and how bad scripts are reported. A script is parsed, optionally given a target
 * resolver, then handed to PlayScript, after which stepping frames plays it. Problems found while
 * parsing or loading throw std::invalid_argument with an exact message, whereas a target that
 * cannot be resolved during play is logged and its entry skipped. The pause test also sets
 * scripted focus changes against the engine's minimised state.
 */
#include "InputFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
class ScriptTest : public InputFixture
{
protected:
    // Steps of 0.25 seconds are exact in binary, so their sums meet the script times without
    // rounding error.
    void Quarters(int count) { Step(count, 0.25f); }
};

TEST_F(ScriptTest, EntriesFireInTheFrameWhoseRealTimeReachesThem)
{
    // The entries are deliberately out of time order: the release at 1.5 is listed first but must
    // fire last.
    input.PlayScript(InputScript::Parse(R"([
        {"time": 1.5, "type": "pointerUp"},
        {"time": 0.5, "type": "keyDown", "key": "Space"},
        {"time": 1.0, "type": "pointerDown", "x": 100, "y": 200},
        {"time": 1.25, "type": "pointerMove", "x": 120, "y": 200}
    ])"));
    // With game time stopped the script must still advance, which shows that it runs on real time.
    Time::SetTimeScale(0.0f);
    Quarters(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Quarters(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // These two steps reach 1.0 seconds. The down edge is visible only because the entry fires in
    // the frame that arrives at its time.
    Quarters(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 200.0f, 0.0f));
    Quarters(1);
    EXPECT_EQ(Input::mousePosition(), Vector3(120.0f, 200.0f, 0.0f));
    // The release at 1.5 is still waiting at 1.25 seconds.
    EXPECT_FALSE(input.isScriptFinished());
    Quarters(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A pointerUp without a position releases at the pointer's last position.
    EXPECT_EQ(Input::mousePosition(), Vector3(120.0f, 200.0f, 0.0f));
    EXPECT_TRUE(input.isScriptFinished());
}

TEST_F(ScriptTest, TimesCountFromWhenTheScriptStartsPlaying)
{
    // One second passes before the script starts. If times counted from engine start, the entry at
    // 0.5 would be overdue and fire in the first step.
    Quarters(4);
    input.PlayScript(InputScript::Parse(R"([{"time": 0.5, "type": "keyDown", "key": "LeftShift"}])"));
    Quarters(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    Quarters(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
}

TEST_F(ScriptTest, TargetsResolveWhenTheirEntryFires)
{
    InputScript script = InputScript::Parse(R"([
        {"time": 0.25, "type": "pointerDown", "target": "UI/Canvas/FishingTapZone", "finger": 0},
        {"time": 0.5, "type": "pointerUp", "finger": 0},
        {"time": 0.75, "type": "pointerDown", "target": "UI/Canvas/Missing"}
    ])");
    // Counts the resolver calls, to show that a target is looked up when its entry fires and not
    // in advance for the whole script.
    int lookups = 0;
    script.SetTargetResolver([&](const std::string& name) -> std::optional<Vector2> {
        ++lookups;
        if (name == "UI/Canvas/FishingTapZone")
            return Vector2(640.0f, 120.0f);
        // An empty result means that the target does not exist: the entry is logged and no press
        // happens.
        return std::nullopt;
    });
    input.PlayScript(std::move(script));
    Quarters(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640.0f, 120.0f));
    // Only the first entry has fired, so the third entry's target has not been looked up yet.
    EXPECT_EQ(lookups, 1);
    Quarters(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release names neither a position nor a target, so the finger ends where it went down.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640.0f, 120.0f));
    Quarters(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Entry numbers count from zero, so the third entry is reported as 2.
    EXPECT_TRUE(log.Contains(LogType::Error, "input script entry 2: target \"UI/Canvas/Missing\" not found"));
}

TEST_F(ScriptTest, TargetWithoutAResolverIsLoggedAndSkipped)
{
    // An entry at time 0 is due in the first frame. The missing resolver is an error at that
    // point, not at parse time.
    input.PlayScript(InputScript::Parse(R"([{"time": 0, "type": "pointerDown", "target": "UI/Button"}])"));
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(log.Contains(LogType::Error, "input script entry 0: no resolver for target \"UI/Button\""));
}

TEST_F(ScriptTest, MouseButtonsScrollAndFocusLoss)
{
    // Three entries share the time 0.25 and must all take effect in the same frame.
    input.PlayScript(InputScript::Parse(R"([
        {"time": 0.25, "type": "mouseDown", "button": 1},
        {"time": 0.25, "type": "keyDown", "key": "Alpha1"},
        {"time": 0.25, "type": "scroll", "delta": -1},
        {"time": 0.5, "type": "focusLost"}
    ])"));
    Quarters(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
    // One notch of scroll is a tenth on the axis, so a delta of -1 reads as -0.1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
    // The script never releases the button or the key. Their up edges come from the focus loss at
    // 0.5.
    Quarters(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha1));
}

// Keeps each pause notification in order, so that a repeated or missing call shows up as well as a
// wrong final state.
class PauseRecorder : public Behaviour
{
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The window's way: losing focus pauses the application until focus returns; minimised on top of
// that, it stays paused until both are over.
TEST_F(ScriptTest, ScriptedFocusLossPausesUntilFocusReturnsAsTheWindowDoes)
{
    auto& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();
    input.PlayScript(InputScript::Parse(R"([
        {"time": 0.25, "type": "focusLost"},
        {"time": 0.5, "type": "focusGained"},
        {"time": 0.75, "type": "focusLost"}
    ])"));
    Quarters(1);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(recorder.calls, std::vector<bool>{true});
    Quarters(1);
    EXPECT_FALSE(Application::isPaused());
    // The engine is minimised before the scripted focus loss at 0.75 and restored after it. The
    // lost focus alone must then keep the application paused.
    engine->SetMinimised(true);
    Quarters(1);
    engine->SetMinimised(false);
    EXPECT_TRUE(Application::isPaused());
    // Minimising and losing focus overlap into one pause, so just one further true is recorded,
    // and restoring the window adds no false.
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false, true}));
}

// Pairs a faulty script with the complete error text expected for it.
struct BadScript
{
    std::string json;
    std::string message;
};

class BadScriptTest : public testing::TestWithParam<BadScript>
{};

TEST_P(BadScriptTest, ErrorNamesTheEntryOrThePlace)
{
    try {
        InputScript::Parse(GetParam().json);
        // Reached only if nothing was thrown, so a script that is wrongly accepted fails the test
        // instead of passing silently.
        FAIL() << "parsed";
    } catch (const std::invalid_argument& error) {
        // The whole text is compared, so changing the wording of a parser message means changing
        // the case below too.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptTest,
    testing::Values(
        BadScript{"[\n{\"time\": 1,\n\"type\":}\n]", "input script: invalid JSON at line 3, column 8"},
        BadScript{R"({"time": 1})", "input script: the script must be a JSON array of entries"},
        BadScript{R"([7])", "input script entry 0: must be an object"},
        BadScript{R"([{"type": "keyDown", "key": "Space"}])",
                  "input script entry 0: \"time\" must be a number"},
        BadScript{R"([{"time": -1, "type": "focusLost"}])",
                  "input script entry 0: \"time\" must not be negative"},
        BadScript{R"([{"time": 1, "type": "focusLost"}, {"time": 2, "type": "keyDown", "key": "Spce"}])",
                  "input script entry 1: \"key\" must name a key, such as \"Space\" or \"A\""},
        BadScript{R"([{"time": 1, "type": "jump"}])", "input script entry 0: unknown type \"jump\""},
        BadScript{R"([{"time": 1}])", "input script entry 0: \"type\" must be a text"},
        BadScript{R"([{"time": 1, "type": "mouseDown", "button": 9}])",
                  "input script entry 0: \"button\" must be a whole number from 0 to 6"},
        BadScript{R"([{"time": 1, "type": "pointerDown"}])",
                  "input script entry 0: needs \"x\" and \"y\" or \"target\""},
        BadScript{R"([{"time": 1, "type": "pointerDown", "x": 1}])",
                  "input script entry 0: \"y\" must be a number"},
        BadScript{R"([{"time": 1, "type": "pointerMove", "x": 1, "y": 2, "target": "A"}])",
                  "input script entry 0: give either \"x\" and \"y\" or \"target\", not both"},
        BadScript{R"([{"time": 1, "type": "keyUp", "key": "A", "tagret": "B"}])",
                  "input script entry 0: unexpected member \"tagret\""},
        BadScript{std::string(100000, '[') + std::string(100000, ']'),
                  "input script: the JSON nests deeper than 64 levels"}));

TEST(InputScriptFileTest, LoadNamesTheFileInItsErrors)
{
    TempFolder folder;
    const auto path = folder / "session.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << R"([{"time": 1, "type": "jump"}])";
    try {
        InputScript::Load(path);
        FAIL() << "loaded";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), path.string() + ": input script entry 0: unknown type \"jump\"");
    }
    // A file that cannot be read gives the same exception type as one with bad content, so callers
    // need a single handler.
    EXPECT_THROW(InputScript::Load(folder / "missing.json"), std::invalid_argument);
}
} // namespace
