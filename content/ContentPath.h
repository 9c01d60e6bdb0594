#pragma once

#include <string>

// Paths of content resources ("Prefabs/Fish/fish_1", "Icons/Rods/rod_2").
class ContentPath
{
public:
    // What follows the last '/': the resource's own name.
    static std::string LastSegment(const std::string& path);
};
