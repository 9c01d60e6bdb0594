/*
 * Builds the rod and the float out of low-poly prisms and boxes, gathering the shapes of one
 * colour in one mesh, so that each mesh becomes one coloured part. Heights along the rod derive
 * from kLength: grip and reel keep their distance from the butt, and the guides spread over
 * whatever length remains. Both builders fill their meshes first, then create the model object and
 * hang the parts under it.
 */
#include "content/player/RodModels.h"

#include "content/models/LowPolyMesh.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"

#include <array>

namespace {
struct RodLook
{
    Color blank;
    Color grip;
    // Thread wraps at the guides, or the nodes of a cane.
    Color wraps;
};

// Cane, fibreglass, carbon, gold; further rods reuse the looks.
constexpr std::array<RodLook, 4> kLooks = {{
    {{0.85f, 0.72f, 0.45f, 1.0f}, {0.55f, 0.4f, 0.25f, 1.0f}, {0.6f, 0.45f, 0.25f, 1.0f}},
    {{0.2f, 0.55f, 0.9f, 1.0f}, {0.78f, 0.62f, 0.42f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}},
    {{0.15f, 0.15f, 0.17f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}, {0.85f, 0.15f, 0.15f, 1.0f}},
    {{1.0f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.12f, 0.08f, 1.0f}, {0.98f, 0.95f, 0.85f, 1.0f}},
}};
const Color kMetal{0.72f, 0.74f, 0.78f, 1.0f};

constexpr float kHalf = RodModels::kLength * 0.5f;
// At a length of 1.6 the rod runs from -0.8 to 0.8; the grip ends at -0.42 and the reel sits at
// -0.52, within the grip.
constexpr float kGripTop = -kHalf + 0.38f;
constexpr float kReelY = -kHalf + 0.28f;
constexpr float kButtRadius = 0.02f;
constexpr float kTipRadius = 0.007f;
constexpr int kSides = 6;
// Along the blank, from the grip to the tip.
constexpr std::array<float, 4> kGuides{0.15f, 0.42f, 0.66f, 0.86f};

// Straight-line taper from the top of the grip to the tip, meant for y between those two. The
// guide at share 0.15 gets 0.02 - 0.013 * 0.15, about 0.018.
float RadiusAt(float y)
{
    const float along = (y - kGripTop) / (kHalf - kGripTop);
    return kButtRadius + (kTipRadius - kButtRadius) * along;
}

void BuildReel(LowPolyMesh& metal, LowPolyMesh& grip)
{
    const float below = -0.075f;
    // The foot from the grip to the spool, the spool across the rod, and its crank.
    metal.AddBox({0, kReelY, below * 0.5f}, {0.014f, 0.03f, -below});
    metal.AddPrism({-0.03f, kReelY, below}, {0.03f, kReelY, below}, 0.04f, 0.04f, 10);
    metal.AddBox({0.045f, kReelY - 0.02f, below}, {0.01f, 0.06f, 0.012f});
    // The crank's knob goes into the grip mesh so that it takes the grip's colour.
    grip.AddBox({0.055f, kReelY - 0.05f, below}, {0.02f, 0.02f, 0.02f});
}
} // namespace

GameObject& RodModels::Build(const std::string& rodId, int tableIndex, Transform* parent,
                             const Vector3& localPosition, const Vector3& localEulerDegrees)
{
    // Negative indices take the first look and large ones wrap round, so 5 gives look 1. The clamp
    // comes before the cast, which would turn -1 into a huge number.
    const RodLook& look = kLooks[static_cast<std::size_t>(tableIndex < 0 ? 0 : tableIndex) % kLooks.size()];
    LowPolyMesh blank;
    LowPolyMesh grip;
    LowPolyMesh wraps;
    LowPolyMesh metal;
    // Starts 0.02 inside the grip, so no gap shows at the joint.
    blank.AddPrism({0, kGripTop - 0.02f, 0}, {0, kHalf, 0}, kButtRadius, kTipRadius, kSides);
    grip.AddPrism({0, -kHalf, 0}, {0, kGripTop, 0}, kButtRadius * 1.6f, kButtRadius * 1.3f, 8);
    metal.AddPrism({0, -kHalf - 0.015f, 0}, {0, -kHalf, 0}, kButtRadius * 1.5f, kButtRadius * 1.6f, 8);
    BuildReel(metal, grip);
    for (const float share : kGuides) {
        const float y = kGripTop + (kHalf - kGripTop) * share;
        const float radius = RadiusAt(y);
        wraps.AddPrism({0, y - 0.02f, 0}, {0, y + 0.02f, 0}, radius * 1.35f, radius * 1.35f, kSides);
        // A ring standing off the blank on the reel's side.
        const float ring = 0.012f + 0.012f * (1.0f - share);
        // Rings stand closer towards the tip, 0.022 off the blank at the first guide and 0.014 at
        // the last. The box after this one is the leg, reaching from the blank's surface to the
        // ring.
        metal.AddBox({0, y, -radius - ring}, {ring * 1.6f, 0.006f, ring * 0.5f});
        metal.AddBox({0, y, -radius - ring * 0.5f}, {0.004f, 0.006f, ring});
    }

    GameObject& model = GameObject::Create(rodId, parent);
    model.transform().SetLocalPosition(localPosition);
    model.transform().SetLocalEulerAngles(localEulerDegrees);
    Transform& root = model.transform();
    Props::Part("Blank", blank.ToMesh("Blank"), look.blank, &root);
    Props::Part("Grip", grip.ToMesh("Grip"), look.grip, &root);
    Props::Part("Wraps", wraps.ToMesh("Wraps"), look.wraps, &root);
    Props::Part("Metal", metal.ToMesh("Metal"), kMetal, &root);
    return model;
}

GameObject& RodModels::BuildFloat(const std::string& name, float height, Transform* parent)
{
    constexpr int kFloatSides = 8;
    // Shares of the height: the body below and above the water line, then the tip.
    const float below = height * 0.45f;
    // A float 1.2 tall has its body from -0.54 to 0.3 and its tip on up to 0.66, which adds up to
    // the full height.
    const float above = height * 0.25f;
    const float radius = height * 0.2f;
    LowPolyMesh red;
    LowPolyMesh white;
    white.AddPrism({0, -below, 0}, {0, 0, 0}, 0.0f, radius, kFloatSides);
    red.AddPrism({0, 0, 0}, {0, above, 0}, radius, radius * 0.3f, kFloatSides);
    red.AddPrism({0, above, 0}, {0, height - below, 0}, radius * 0.12f, radius * 0.12f, 4);

    GameObject& model = GameObject::Create(name, parent);
    Props::Part("Top", red.ToMesh("Top"), {0.95f, 0.15f, 0.1f, 1.0f}, &model.transform());
    Props::Part("Bottom", white.ToMesh("Bottom"), {0.97f, 0.97f, 0.95f, 1.0f}, &model.transform());
    return model;
}
