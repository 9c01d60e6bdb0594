#pragma once

#include <stdexcept>

// A data file that cannot be used. The text names the file and the place in it:
// "humanoid/clips/Walk.json: bones.LeftFoot[2]: a key is a time and a value".
class JsonFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
