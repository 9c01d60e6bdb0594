/*
 * Runs the controller and clip readers on small JSON texts and checks both what they build and how
 * they refuse bad input. Controller tests go through a temporary folder: a test writes files
 * there, reads the controller, then looks at the resulting object, the error text or the captured
 * log. Clip tests hand the text straight to the parser and need no folder. The two levels fail
 * differently: a bad controller throws JsonFileError, while a bad or absent clip that a controller
 * names is logged and the controller is still returned. Error texts carry the file and the path to
 * the value, so the tables compare exactly that.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/BlendTree.h"
#include "engine/core/Debug.h"
#include "engine/storage/JsonFileError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
using testing::HasSubstr;

class AnimationFileTest : public testing::Test
{
protected:
    // Creates the parent folders first, because an ofstream does not make them and would write
    // nothing. The stream is a temporary, so it is flushed and closed at the end of the statement
    // and a following Read sees the whole text.
    void Write(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    }
    std::shared_ptr<const AnimatorController> Read()
    {
        // The controller path and the clip folder are both relative to the temporary root, and so
        // are the paths in the errors and log entries that the tests expect.
        return AnimatorControllerReader::Read(folder.path(), "humanoid/controller.json", "humanoid/clips");
    }
    // The text of the error that reading the controller gives.
    std::string ErrorOf(const std::string& controller)
    {
        Write("humanoid/controller.json", controller);
        // Only JsonFileError is turned into text. Any other exception leaves this method and fails
        // the test by itself.
        try {
            Read();
        } catch (const JsonFileError& error) {
            return error.what();
        }
        // Matches none of the expected errors, so a controller that is wrongly accepted shows up
        // as a failed comparison with a readable text.
        return "(read without error)";
    }

    // GoogleTest builds a new fixture object for each test, so each starts with its own folder and
    // log capture.
    TempFolder folder;
    LogCapture log;
};

// Key and event times are fractions of the clip, not seconds: with a length of 1.2, the event at
// 0.5 lies 0.6 seconds in. Each entry is a pair of time and value, where the value is three
// numbers for bones and hips, one number for curves and a function name for events.
constexpr const char* kWalk = R"({"length": 1.2, "loop": true,
    "bones": {"LeftUpperLeg": [[0, [-30, 0, 0]], [0.5, [30, 0, 0]], [1, [-30, 0, 0]]]},
    "hips": [[0, [0, 0.95, 0]]],
    "curves": {"LeftFootCurve": [[0, 1], [0.5, 0]]},
    "events": [[0.5, "Footstep"]]})";

// One controller that uses most of the format at once. Idle.json holds nothing but a length, which
// shows that the other clip keys are optional.
TEST_F(AnimationFileTest, AControllerReadsItsLayersStatesTreesAndTheClipsTheyName)
{
    Write("humanoid/clips/Walk.json", kWalk);
    Write("humanoid/clips/Idle.json", R"({"length": 2})");
    Write("humanoid/controller.json", R"({
        "parameters": [["Move", "Float"], ["Grounded", "Bool", 1], ["Jump", "Trigger"]],
        "layers": [
          {"name": "Base Layer", "default": "Grounded", "ikPass": true,
           "states": [
             {"name": "Air", "length": 0.5, "loop": true},
             {"name": "Grounded", "motion": {"blend": "Move", "children": [["Idle", 0], ["Walk", 1, 0.5]]},
              "transitions": [{"to": "Air", "when": [["Grounded", "IfNot"], ["Move", "Greater", 0.5]],
                               "duration": 0.1, "exitTime": 0.8}]}],
           "anyState": [{"to": "Air", "when": [["Jump", "If"]]}]},
          {"name": "Fishing", "weight": 0.5, "blending": "Additive", "mask": ["Spine", "RightHand"],
           "states": [{"name": "Fishing_1", "motion": "Walk", "events": [[0.1, "Cast"]]}]}]})");
    const auto controller = Read();
    ASSERT_EQ(controller->parameters.size(), 3u);
    // Defaults are stored as floats for every type, so the 1 given to the Bool "Grounded" reads
    // back as 1.0.
    EXPECT_EQ(controller->parameters[1].defaultValue, 1.0f);
    EXPECT_EQ(controller->parameters[2].type, AnimatorControllerParameterType::Trigger);
    const AnimatorController::Layer& base = controller->layers[0];
    EXPECT_EQ(base.defaultState, "Grounded");
    EXPECT_TRUE(base.ikPass);
    // "Grounded" is the second state in the list, so the default state checked above comes from
    // the "default" key and not from the order.
    const AnimatorController::State& grounded = base.states[1];
    ASSERT_TRUE(grounded.motion.tree);
    EXPECT_EQ(grounded.motion.tree->parameter, "Move");
    // A child is listed as clip, threshold and an optional time scale. "Walk" gives 0.5 as its
    // third value, while "Idle" leaves it out.
    EXPECT_EQ(grounded.motion.tree->children[1].timeScale, 0.5f);
    const AnimationClip& walk = *grounded.motion.tree->children[1].motion.clip;
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_EQ(walk.length, 1.2f);
    EXPECT_EQ(walk.tracks[0].keys.size(), 3u);
    EXPECT_EQ(walk.curves[0].parameter, "LeftFootCurve");
    EXPECT_EQ(walk.events[0].functionName, "Footstep");
    ASSERT_EQ(grounded.transitions.size(), 1u);
    // The file has no separate flag for this; giving "exitTime" is what turns it on.
    EXPECT_TRUE(grounded.transitions[0].hasExitTime);
    EXPECT_EQ(grounded.transitions[0].conditions[1].threshold, 0.5f);
    EXPECT_EQ(base.anyStateTransitions[0].destination, "Air");
    const AnimatorController::Layer& fishing = controller->layers[1];
    EXPECT_EQ(fishing.blending, AnimatorController::Blending::Additive);
    EXPECT_EQ(fishing.mask, (std::vector<HumanBodyBones>{HumanBodyBones::Spine, HumanBodyBones::RightHand}));
    // The clip is read once and shared.
    EXPECT_EQ(fishing.states[0].motion.clip, grounded.motion.tree->children[1].motion.clip);
}

// One refused controller: the JSON text, and the part of the message expected right after the file
// name.
struct BadController
{
    const char* text;
    const char* error;
};

// Uses WithParamInterface instead of TestWithParam because AnimationFileTest already derives from
// testing::Test, and TestWithParam would bring in that base a second time.
class BadControllerTest : public AnimationFileTest, public testing::WithParamInterface<BadController>
{};

TEST_P(BadControllerTest, IsRefusedWithTheFileAndThePlace)
{
    EXPECT_THAT(ErrorOf(GetParam().text),
                HasSubstr(std::string("humanoid/controller.json: ") + GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    testing::Values(
        BadController{"{\n  \"layers\": [,]}", "line 2, column 14: not valid JSON"},
        BadController{R"({"parameters": []})", "layers: missing"},
        BadController{R"({"layers": []})", "layers: a controller needs a layer"},
        BadController{R"({"parameters": [["Move", "Double"]], "layers": []})",
                      "parameters[0][1]: the type is Float, Int, Bool or Trigger"},
        BadController{
            R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
            "layers[0].states[0].transitions[0].to: no state of the layer has that name"},
        BadController{R"({"layers": [{"name": "Base", "states": [{"name": "A",
                          "transitions": [{"to": "A", "when": [["Jump", "If"]]}]}]}]})",
                      "layers[0].states[0].transitions[0].when[0][0]: no parameter has that name"},
        BadController{R"({"parameters": [["Grounded", "Bool"]], "layers": [{"name": "Base", "states": [
                          {"name": "A", "motion": {"blend": "Grounded", "children": [["X", 0]]}}]}]})",
                      "layers[0].states[0].motion.blend: a blend tree needs a Float parameter"},
        BadController{R"({"parameters": [["Move", "Float"]], "layers": [{"name": "Base", "states": [
                          {"name": "A", "motion": {"blend": "Move", "children": [["X", 1], ["X", 0]]}}]}]})",
                      "layers[0].states[0].motion.children[1][1]: thresholds must not go down"},
        BadController{R"({"layers": [{"name": "Base", "mask": ["Tail"], "states": [{"name": "A"}]}]})",
                      "layers[0].mask[0]: not a humanoid bone"},
        BadController{R"({"layers": [{"name": "Base", "default": "B", "states": [{"name": "A"}]}]})",
                      "layers[0].default: no state has that name"},
        BadController{"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]"
                      "]]]]]]]]]]]"
                      "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                      "nested deeper than 64 levels"}));

TEST_F(AnimationFileTest, AMissingControllerFileIsRefused)
{
    // Nothing was written, so the controller file itself is absent. Unlike an absent clip, this
    // throws.
    EXPECT_THROW(Read(), JsonFileError);
}

TEST_F(AnimationFileTest, AClipThatCannotBeReadIsLoggedOnceAndItsStatesPlayNoPose)
{
    // The second key lies at 0.2, before the first at 0.5, which the reader reports as key [1][0]
    // of the bone.
    Write("humanoid/clips/Walk.json",
          R"({"length": 1, "bones": {"LeftFoot": [[0.5, [0, 0, 0]], [0.2, [1, 0, 0]]]}})");
    // "Walk" is named by two states and "Run" by one, and no Run.json exists. This separates the
    // count of log entries from the count of states.
    Write("humanoid/controller.json", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "motion": "Walk"}, {"name": "B", "motion": "Walk"}, {"name": "C", "motion": "Run"}]}]})");
    const auto controller = Read();
    EXPECT_TRUE(controller->layers[0].states[0].motion.empty());
    EXPECT_TRUE(controller->layers[0].states[2].motion.empty());
    // One entry although both A and B name the clip, so a failed read is remembered just as a good
    // one is shared.
    EXPECT_EQ(log.Count("humanoid/clips/Walk.json: bones.LeftFoot[1][0]: key times must not go back"), 1);
    EXPECT_EQ(log.Count("humanoid/clips/Run.json: the file cannot be opened"), 1);
}

// One refused clip: the JSON text, and the part of the message expected after the path that the
// test passes to Parse.
struct BadClip
{
    const char* text;
    const char* error;
};

class BadClipTest : public testing::TestWithParam<BadClip>
{};

TEST_P(BadClipTest, IsRefusedWithThePlace)
{
    try {
        // Parse works on text alone; the path argument is only needed for the message, and no such
        // file exists.
        AnimationClipReader::Parse(GetParam().text, "Walk", "clips/Walk.json");
        // Reached only when Parse did not throw. Without it a clip that is wrongly accepted would
        // let the test pass.
        FAIL() << "read without error";
    } catch (const JsonFileError& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string("clips/Walk.json: ") + GetParam().error));
    }
}

// Covers a required key, a value outside its range, an unknown bone, a vector that is too short, a
// key time beyond the end of the clip and a value of the wrong type. The last number, 1e39, is
// valid JSON but larger than a float can hold (about 3.4e38), so it must be refused instead of
// becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    testing::Values(BadClip{R"({"loop": true})", "length: missing"},
                    BadClip{R"({"length": 0})", "length: a clip lasts longer than 0 seconds"},
                    BadClip{R"({"length": 1, "bones": {"Tail": []}})", "bones.Tail: not a humanoid bone"},
                    BadClip{R"({"length": 1, "bones": {"Head": [[0, [1, 2]]]}})",
                            "bones.Head[0][1]: three numbers are needed"},
                    BadClip{R"({"length": 1, "bones": {"Head": [[1.5, [1, 2, 3]]]}})",
                            "bones.Head[0][0]: a key time lies between 0 and 1"},
                    BadClip{R"({"length": 1, "events": [[0.5, 7]]})", "events[0][1]: a text is needed"},
                    BadClip{R"({"length": 1e39})", "length: the number is out of range"}));
} // namespace
