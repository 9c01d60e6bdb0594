#pragma once

class LocationManager;
class RectTransform;

// The sea, its bed and the islands with their volumes, titles and points; the island labels panel.
class Islands
{
public:
    static LocationManager& Build();
    static void BuildLabels(RectTransform& canvas);

    static constexpr float kGroundTop = 1.0f;
    // Deep enough to swim in: a floating body keeps its chest at the surface, its feet 1.3 below.
    static constexpr float kSeabedTop = -3.0f;

private:
    static void BuildSea();
    // Built when the scene starts, over every island above the water line.
    static void BuildNavMesh();
};
