#pragma once

#include <stdexcept>

// Raised when a text cannot be read as JSON, or is JSON but not an object where a record is expected.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
