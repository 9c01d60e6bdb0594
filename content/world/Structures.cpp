/*
 * Builds blocking structures from cubes, each with its own box collider, in the island's space.
 * Shelter makes a parent object at the ground point and hangs a roof and four posts on it, while
 * Wall is a single cube directly under the island. Cubes are placed by their centres, hence the
 * half heights added to the ground point.
 */
#include "content/world/Structures.h"

#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace {
const Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
const Color kThatch{0.78f, 0.66f, 0.36f, 1.0f};
const Color kStone{0.62f, 0.6f, 0.56f, 1.0f};
constexpr float kRoofUnderside = 1.85f;
constexpr float kRoofThickness = 0.12f;
constexpr float kRoofSide = 3.0f;
constexpr float kPostThickness = 0.12f;

// A primitive that blocks: the shape with a box collider of its own size.
void Solid(const char* name, const Color& color, Transform& parent, const Vector3& centre,
           const Vector3& size)
{
    GameObject& object = Props::Shape(name, PrimitiveType::Cube, color, &parent, centre, size);
    object.AddComponent<BoxCollider>();
}
} // namespace

void Structures::Shelter(Transform& island, const Vector3& groundPoint)
{
    GameObject& shelter = GameObject::Create("Shelter", &island);
    shelter.transform().SetLocalPosition(groundPoint);
    Transform& at = shelter.transform();
    Solid("Roof", kThatch, at, {0, kRoofUnderside + kRoofThickness * 0.5f, 0},
          {kRoofSide, kRoofThickness, kRoofSide});
    // 1.5 - 0.12 = 1.38, so a post spans 1.32 to 1.44 and stays 0.06 inside the roof's edge.
    const float corner = kRoofSide * 0.5f - kPostThickness;
    for (const float x : {-corner, corner})
        for (const float z : {-corner, corner})
            Solid("Post", kWood, at, {x, kRoofUnderside * 0.5f, z},
                  {kPostThickness, kRoofUnderside, kPostThickness});
}

void Structures::Wall(Transform& island, const Vector3& groundPoint, const Vector3& size)
{
    Solid("Wall", kStone, island, groundPoint + Vector3{0, size.y * 0.5f, 0}, size);
}
