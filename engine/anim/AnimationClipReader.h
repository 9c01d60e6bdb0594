#pragma once

#include "engine/anim/AnimationClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Reads a clip from its JSON file; the clip is named after the file. The form:
//
//     {"length": 1.0, "loop": true,
//      "bones": {"LeftUpperLeg": [[0, [-25, 0, 0]], [0.5, [25, 0, 0]], [1, [-25, 0, 0]]]},
//      "hips": [[0, [0, 0.95, 0]], [0.5, [0, 0.92, 0]]],
//      "curves": {"LeftFootCurve": [[0, 1], [0.5, 0]]},
//      "events": [[0.9, "ResetJumpTrigger"]]}
//
// Key times are normalised (0..1) and ascending; bone keys are local Euler angles in degrees, hips
// keys local positions. Everything but "length" may be left out. Errors throw JsonFileError.
class AnimationClipReader
{
public:
    static std::shared_ptr<const AnimationClip> Read(const std::filesystem::path& file,
                                                     const std::string& shownName);
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, const std::string& name,
                                                      const std::string& shownName);
};
