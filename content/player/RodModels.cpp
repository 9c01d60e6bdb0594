#include "content/player/RodModels.h"

#include "content/world/Props.h"
#include "engine/core/GameObject.h"

#include <array>

namespace {
// Cane, fibreglass, carbon, gold; further rods reuse the palette.
constexpr std::array<Color, 4> kRodColors = {{
    {0.85f, 0.72f, 0.45f, 1.0f},
    {0.2f, 0.55f, 0.9f, 1.0f},
    {0.15f, 0.15f, 0.17f, 1.0f},
    {1.0f, 0.8f, 0.2f, 1.0f},
}};
constexpr float kThickness = 0.04f;
} // namespace

GameObject& RodModels::Build(const std::string& rodId, int tableIndex, Transform* parent,
                             const Vector3& localPosition, const Vector3& localEulerDegrees)
{
    const std::size_t slot = static_cast<std::size_t>(tableIndex < 0 ? 0 : tableIndex) % kRodColors.size();
    // The cylinder is 2 units tall along Y.
    GameObject& model = Props::Shape(rodId, PrimitiveType::Cylinder, kRodColors[slot], parent, localPosition,
                                     {kThickness, kLength * 0.5f, kThickness});
    model.transform().SetLocalEulerAngles(localEulerDegrees);
    return model;
}
