#pragma once

#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct AnimationClip;

// Reads a controller from its JSON file. Paths are given below a base folder and shown that way in
// errors. The form:
//
//     {"rootMotion": false,
//      "parameters": [["Grounded", "Bool"], ["State", "Float", 1], ["Jump", "Trigger"]],
//      "layers": [{"name": "Base Layer", "default": "Grounded", "weight": 1, "blending": "Override",
//                  "mask": ["Spine", "Chest"], "ikPass": true,
//                  "states": [{"name": "Grounded", "speed": 1,
//                              "motion": {"blend": "Move", "children": [["Idle", 0], ["Walk", 1]]},
//                              "transitions": [{"to": "Air", "when": [["Grounded", "IfNot"]],
//                                               "duration": 0.1, "exitTime": 0.8}]}],
//                  "anyState": [...transitions...]}]}
//
// A motion is a clip name (read from the clip folder as "<name>.json"), {"blend": parameter,
// "children": [[motion, threshold], ...]} or {"blend2D": [x, y], "children": [[motion, [x, y]], ...]};
// a child may add a time scale as its third entry. A state without a motion may give "length" and
// "loop". States may add "events" and "curves" as clips have them. Conditions are [parameter, mode]
// or [parameter, mode, threshold] with the modes If, IfNot, Greater, Less, Equals and NotEqual.
//
// A controller that cannot be used throws JsonFileError. A clip that cannot be read is logged
// as one error naming its file and place, and the states that use it play no pose of their own.
class AnimatorControllerReader
{
public:
    static std::shared_ptr<const AnimatorController> Read(const std::filesystem::path& base,
                                                          const std::filesystem::path& file,
                                                          const std::filesystem::path& clipFolder);
};
