#pragma once

// Crates and a buoy afloat off Sunny Bay's western beach, each a light body that the water lifts
// (WaterPhysics): dropped onto the sea they bob and settle, and a swimmer pushes them about.
class FloatingProps
{
public:
    static void Build();
};
