/*
 * Translates between layer names and indices, using the current engine's table of 32 names, and
 * combines names into bit masks.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Engine.h"

int LayerMask::NameToLayer(const std::string& name)
{
    const auto& names = Engine::Current().layerNames();
    // An empty name matches no layer, and a name used twice gives the lower index.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= 32)
        return {};
    return Engine::Current().layerNames()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<const char*> names)
{
    int mask = 0;
    for (const char* name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit. Names on layers 2 and 5 give 4 | 32 = 36.
        if (layer >= 0)
            mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer >= 0 && layer < 32)
        Engine::Current().layerNames()[static_cast<size_t>(layer)] = std::move(name);
}
