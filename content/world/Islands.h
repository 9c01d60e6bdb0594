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
    static constexpr float kSeabedTop = -1.0f;

private:
    static void BuildSea();
};
