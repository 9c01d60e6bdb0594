#pragma once

#include <stdexcept>
#include <string>

// A clip or controller file that cannot be used. The text names the file and the place in it:
// "humanoid/clips/Walk.json: bones.LeftFoot[2]: a key needs a time and three angles".
class AnimationFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
