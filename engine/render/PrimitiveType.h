#pragma once

// The built-in shapes: a cube of side 1, a sphere of diameter 1, a capsule and a cylinder of height 2
// and diameter 1 along Y, a 10x10 plane in XZ facing up, a 1x1 quad in XY facing -Z. All centred.
enum class PrimitiveType
{
    Sphere,
    Capsule,
    Cylinder,
    Cube,
    Plane,
    Quad,
};
