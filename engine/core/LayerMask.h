#pragma once

#include <initializer_list>
#include <string>

// Layer names of the project (0..31) and masks over them.
class LayerMask
{
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<const char*> names);
    static void SetLayerName(int layer, std::string name);

    static constexpr int kAllLayers = ~0;
    // All layers but "Ignore Raycast", the default of every physics query.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
};
