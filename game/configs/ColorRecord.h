/*
 * Copies a Color into four plain channels and back, so that Visit can bind them to the keys "r",
 * "g", "b" and "a" by reference.
 */
#pragma once

#include "engine/math/Color.h"

// A colour as an asset stores it: {"r":1,"g":1,"b":1,"a":1}.
struct ColorRecord
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static ColorRecord From(const Color& color) { return {color.r, color.g, color.b, color.a}; }
    Color ToColor() const { return {r, g, b, a}; }

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("r", r);
        fields.Field("g", g);
        fields.Field("b", b);
        fields.Field("a", a);
    }
};
