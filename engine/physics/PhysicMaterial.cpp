/*
 * Merges one surface value of two touching materials into one.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

float PhysicMaterial::Combine(PhysicMaterialCombine a, PhysicMaterialCombine b, float valueA, float valueB)
{
    // The enumerators' order is the precedence: Average with Maximum takes Maximum, so 0.2 and 0.6
    // give 0.6, not 0.4.
    switch (std::max(a, b)) {
    case PhysicMaterialCombine::Minimum:
        return std::min(valueA, valueB);
    case PhysicMaterialCombine::Multiply:
        return valueA * valueB;
    case PhysicMaterialCombine::Maximum:
        return std::max(valueA, valueB);
    case PhysicMaterialCombine::Average:
        break;
    }
    return (valueA + valueB) * 0.5f;
}
