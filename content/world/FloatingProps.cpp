#include "content/world/FloatingProps.h"

#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/core/helpers/WaterPhysics.h"

namespace {
const Color kCrate{0.6f, 0.42f, 0.22f, 1.0f};
const Color kBuoy{0.9f, 0.25f, 0.15f, 1.0f};
// A kilogram: the lift is a force of gravity's size per unit of depth, so a body of 1 floats with
// its anchor at the surface, half under water.
constexpr float kMass = 1.0f;
// Dropped from this far above the surface, they bob in.
constexpr float kDropHeight = 0.6f;
constexpr float kFloatHeight = 0.5f;
constexpr float kBounceDamp = 0.3f;

struct Floater
{
    const char* name;
    float x;
    float z;
    bool buoy;
};

// Off the swim from the start to the beach, on either side of it.
const Floater kFloaters[] = {
    {"Crate", -24.0f, 4.0f, false},
    {"Crate", -27.0f, -5.0f, false},
    {"Crate", -20.5f, -7.5f, false},
    {"Buoy", -30.0f, 7.0f, true},
};

void Float(GameObject& object)
{
    auto& body = object.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.drag = 0.5f;
    body.angularDrag = 1.0f;
    auto& water = object.AddComponent<Gaitwerk::Core::Helpers::WaterPhysics>();
    water.waterLayer = LayerMask::GetMask({"Water"});
    water.floatHeight = kFloatHeight;
    water.bounceDamp = kBounceDamp;
}
} // namespace

void FloatingProps::Build()
{
    for (const Floater& floater : kFloaters) {
        const Vector3 at{floater.x, kDropHeight, floater.z};
        if (floater.buoy) {
            GameObject& buoy =
                Props::Shape(floater.name, PrimitiveType::Sphere, kBuoy, nullptr, at, Vector3::one() * 0.7f);
            buoy.AddComponent<SphereCollider>().radius = 0.5f;
            Float(buoy);
            continue;
        }
        GameObject& crate =
            Props::Shape(floater.name, PrimitiveType::Cube, kCrate, nullptr, at, Vector3::one() * 0.6f);
        crate.AddComponent<BoxCollider>();
        Float(crate);
    }
}
