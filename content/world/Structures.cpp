#include "content/world/Structures.h"

#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "kit/core/FloorType.h"

#include <cmath>

namespace {
const Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
const Color kThatch{0.78f, 0.66f, 0.36f, 1.0f};
const Color kStone{0.62f, 0.6f, 0.56f, 1.0f};
constexpr float kRoofUnderside = 1.85f;
constexpr float kRoofThickness = 0.12f;
constexpr float kRoofSide = 3.0f;
constexpr float kPostThickness = 0.12f;

constexpr float kLookoutWidth = 2.5f;
constexpr float kPlankThickness = 0.3f;

// A primitive that blocks: the shape with a box collider of its own size.
GameObject& Solid(const char* name, const Color& color, Transform& parent, const Vector3& centre,
                  const Vector3& size)
{
    GameObject& object = Props::Shape(name, PrimitiveType::Cube, color, &parent, centre, size);
    object.AddComponent<BoxCollider>();
    return object;
}

// Ground that walks and sounds like planks.
void Planks(GameObject& object)
{
    object.SetLayer(LayerMask::NameToLayer("Ground"));
    object.AddComponent<Gaitwerk::Core::FloorType>().type = Gaitwerk::Core::FloorType::Types::Wood;
}
} // namespace

void Structures::Shelter(Transform& island, const Vector3& groundPoint)
{
    GameObject& shelter = GameObject::Create("Shelter", &island);
    shelter.transform().SetLocalPosition(groundPoint);
    Transform& at = shelter.transform();
    Solid("Roof", kThatch, at, {0, kRoofUnderside + kRoofThickness * 0.5f, 0},
          {kRoofSide, kRoofThickness, kRoofSide});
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

void Structures::Lookout(Transform& island, const Vector3& groundPoint, float rise)
{
    GameObject& lookout = GameObject::Create("Lookout", &island);
    lookout.transform().SetLocalPosition(groundPoint);
    Transform& at = lookout.transform();
    const float slope = kLookoutSlope * Mathf::Deg2Rad;
    const float run = rise / std::tan(slope);
    // The ramp's top face runs from the ground point to the deck's edge; the board is a little longer
    // at both ends so that it starts in the ground and ends under the deck.
    const float length = rise / std::sin(slope) + 1.0f;
    const Vector3 faceMiddle{run * 0.5f, rise * 0.5f, 0};
    const Vector3 down{std::sin(slope) * kPlankThickness * 0.5f, -std::cos(slope) * kPlankThickness * 0.5f,
                       0};
    GameObject& ramp = Solid("Ramp", kWood, at, faceMiddle + down, {length, kPlankThickness, kLookoutWidth});
    ramp.transform().SetLocalEulerAngles({0, 0, kLookoutSlope});
    Planks(ramp);
    GameObject& deck = Solid("Deck", kWood, at, {run + kLookoutDeck * 0.5f, rise - kPlankThickness * 0.5f, 0},
                             {kLookoutDeck, kPlankThickness, kLookoutWidth});
    Planks(deck);
    const float post = rise - kPlankThickness;
    Solid("Post", kWood, at, {run + kLookoutDeck * 0.5f, post * 0.5f, 0}, {0.4f, post, 0.4f});
}
