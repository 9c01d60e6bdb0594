#pragma once

#include "engine/anim/HumanBodyBones.h"

#include <array>
#include <string>

// Where each humanoid bone sits in a model: a path of object names below the animator's object
// ("Hips/Spine/Chest"). An empty path leaves the bone unmapped. Shared by every model built the
// same way.
struct Avatar
{
    std::array<std::string, kHumanBoneCount> bonePaths{};

    const std::string& PathOf(HumanBodyBones bone) const { return bonePaths[static_cast<int>(bone)]; }
    void Map(HumanBodyBones bone, std::string path) { bonePaths[static_cast<int>(bone)] = std::move(path); }
};
