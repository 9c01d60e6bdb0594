#pragma once

#include <cstdint>
#include <utility>

// A collider's setting that the physics world must see (a size, a centre, the trigger switch): it
// reads as its value, and every assignment is counted, so that a query can tell whether anything it
// depends on changed since the world was last brought up to date without looking at each collider.
class ShapeEdits
{
public:
    static std::uint64_t count() { return _count; }
    static void Note() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

template <typename T>
class ShapeValue
{
public:
    ShapeValue() = default;
    ShapeValue(T value) : _value(std::move(value)) {}
    ShapeValue(const ShapeValue&) = default;

    ShapeValue& operator=(const T& value)
    {
        _value = value;
        ShapeEdits::Note();
        return *this;
    }
    ShapeValue& operator=(const ShapeValue& other) { return *this = other._value; }

    operator const T&() const { return _value; }
    const T& get() const { return _value; }

private:
    T _value{};
};
