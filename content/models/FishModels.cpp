/*
 * Builds a fish from a table of proportions and colours, or from a plain look in a fallback colour
 * when the id is unknown. The body, tail, fin and eye builders append to the five meshes of one
 * Parts, and Build then turns the filled ones into child parts of a root object. Geometry is made
 * for a fish of about unit length with its snout towards +Z, and the real length is applied as a
 * scale at the end. Fins and eyes are placed through TopAt, which reads the same profile as the
 * body, so they follow a change of shape.
 */
#include "content/models/FishModels.h"

#include "content/models/LowPolyMesh.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <array>
#include <cmath>
#include <optional>

namespace {
// Rounded is a single fan; the other two share a two-lobed outline with different measures.
enum class Tail
{
    Forked,
    Rounded,
    Crescent,
};

// A pattern adds no geometry: IsMarked picks body faces that go to the marks' mesh instead of the
// back's or belly's.
enum class Pattern
{
    Plain,
    // Dark bars across the back.
    Bars,
    // A band along each flank.
    Stripe,
    // Patches scattered over the back and flanks.
    Spots,
};

// Sizes are shares of the fish's length.
struct FishLook
{
    // Compared as text with the id given to Build; it must match exactly.
    const char* id;
    Color back;
    Color belly;
    Color fins;
    // Full height and width of the tallest ring, which Profile scales down towards both ends.
    float height;
    float width;
    Tail tail;
    // How far the back fin rises above the body; zero leaves the fin out.
    float dorsal;
    Pattern pattern = Pattern::Plain;
    // Has no effect with a plain pattern, as no face is then marked.
    Color marks = Color::black();
    // How far the bill reaches beyond the snout's tip; zero means none.
    float bill = 0.0f;
    // A steep forehead; both eyes on the left flank, as a flatfish has them on its upper side.
    bool blunt = false;
    bool eyesOnLeft = false;
};

// The species of content/data/fish.json, by id.
const FishLook kLooks[] = {
    // Sardine
    {.id = "fish_1",
     .back = {0.25f, 0.45f, 0.65f},
     .belly = {0.88f, 0.9f, 0.92f},
     .fins = {0.6f, 0.7f, 0.78f},
     .height = 0.22f,
     .width = 0.14f,
     .tail = Tail::Forked,
     .dorsal = 0.07f},
    // Herring
    {.id = "fish_2",
     .back = {0.2f, 0.4f, 0.45f},
     .belly = {0.85f, 0.88f, 0.9f},
     .fins = {0.55f, 0.65f, 0.68f},
     .height = 0.24f,
     .width = 0.13f,
     .tail = Tail::Forked,
     .dorsal = 0.08f},
    // Mackerel
    {.id = "fish_3",
     .back = {0.15f, 0.5f, 0.42f},
     .belly = {0.9f, 0.92f, 0.9f},
     .fins = {0.5f, 0.62f, 0.6f},
     .height = 0.2f,
     .width = 0.15f,
     .tail = Tail::Forked,
     .dorsal = 0.08f,
     .pattern = Pattern::Bars,
     .marks = {0.06f, 0.14f, 0.2f}},
    // Perch
    {.id = "fish_4",
     .back = {0.45f, 0.55f, 0.2f},
     .belly = {0.92f, 0.86f, 0.55f},
     .fins = {0.92f, 0.38f, 0.15f},
     .height = 0.32f,
     .width = 0.14f,
     .tail = Tail::Forked,
     .dorsal = 0.14f,
     .pattern = Pattern::Bars,
     .marks = {0.15f, 0.25f, 0.1f}},
    // Flounder
    {.id = "fish_5",
     .back = {0.55f, 0.42f, 0.3f},
     .belly = {0.62f, 0.5f, 0.38f},
     .fins = {0.5f, 0.38f, 0.28f},
     .height = 0.5f,
     .width = 0.1f,
     .tail = Tail::Rounded,
     .dorsal = 0.03f,
     .pattern = Pattern::Spots,
     .marks = {0.33f, 0.24f, 0.17f},
     .eyesOnLeft = true},
    // Sea Bass
    {.id = "fish_6",
     .back = {0.4f, 0.45f, 0.5f},
     .belly = {0.86f, 0.88f, 0.89f},
     .fins = {0.45f, 0.5f, 0.55f},
     .height = 0.28f,
     .width = 0.15f,
     .tail = Tail::Forked,
     .dorsal = 0.13f},
    // Red Snapper
    {.id = "fish_7",
     .back = {0.86f, 0.24f, 0.24f},
     .belly = {0.98f, 0.7f, 0.65f},
     .fins = {0.92f, 0.36f, 0.36f},
     .height = 0.34f,
     .width = 0.15f,
     .tail = Tail::Forked,
     .dorsal = 0.12f},
    // Cod
    {.id = "fish_8",
     .back = {0.5f, 0.48f, 0.3f},
     .belly = {0.9f, 0.88f, 0.78f},
     .fins = {0.46f, 0.44f, 0.28f},
     .height = 0.24f,
     .width = 0.17f,
     .tail = Tail::Rounded,
     .dorsal = 0.1f,
     .pattern = Pattern::Spots,
     .marks = {0.33f, 0.31f, 0.18f}},
    // Salmon
    {.id = "fish_9",
     .back = {0.35f, 0.45f, 0.55f},
     .belly = {0.96f, 0.76f, 0.7f},
     .fins = {0.45f, 0.5f, 0.56f},
     .height = 0.24f,
     .width = 0.14f,
     .tail = Tail::Forked,
     .dorsal = 0.1f,
     .pattern = Pattern::Spots,
     .marks = {0.15f, 0.2f, 0.26f}},
    // Yellowtail
    {.id = "fish_10",
     .back = {0.2f, 0.4f, 0.72f},
     .belly = {0.92f, 0.94f, 0.96f},
     .fins = {1.0f, 0.85f, 0.1f},
     .height = 0.23f,
     .width = 0.15f,
     .tail = Tail::Forked,
     .dorsal = 0.07f,
     .pattern = Pattern::Stripe,
     .marks = {1.0f, 0.85f, 0.15f}},
    // Mahi-Mahi
    {.id = "fish_11",
     .back = {0.1f, 0.62f, 0.45f},
     .belly = {0.96f, 0.85f, 0.25f},
     .fins = {0.15f, 0.5f, 0.75f},
     .height = 0.3f,
     .width = 0.12f,
     .tail = Tail::Forked,
     .dorsal = 0.1f,
     .blunt = true},
    // Tuna
    {.id = "fish_12",
     .back = {0.1f, 0.15f, 0.36f},
     .belly = {0.85f, 0.88f, 0.92f},
     .fins = {0.96f, 0.84f, 0.2f},
     .height = 0.28f,
     .width = 0.22f,
     .tail = Tail::Crescent,
     .dorsal = 0.1f},
    // Swordfish
    {.id = "fish_13",
     .back = {0.26f, 0.25f, 0.36f},
     .belly = {0.8f, 0.8f, 0.86f},
     .fins = {0.3f, 0.3f, 0.42f},
     .height = 0.18f,
     .width = 0.15f,
     .tail = Tail::Crescent,
     .dorsal = 0.13f,
     .bill = 0.4f},
    // Golden Koi
    {.id = "fish_14",
     .back = {1.0f, 0.55f, 0.1f},
     .belly = {1.0f, 0.86f, 0.52f},
     .fins = {1.0f, 0.7f, 0.36f},
     .height = 0.27f,
     .width = 0.16f,
     .tail = Tail::Forked,
     .dorsal = 0.08f,
     .pattern = Pattern::Spots,
     .marks = {0.98f, 0.96f, 0.9f}},
    // Coelacanth
    {.id = "fish_15",
     .back = {0.2f, 0.3f, 0.46f},
     .belly = {0.36f, 0.46f, 0.56f},
     .fins = {0.26f, 0.36f, 0.52f},
     .height = 0.26f,
     .width = 0.18f,
     .tail = Tail::Rounded,
     .dorsal = 0.1f,
     .pattern = Pattern::Spots,
     .marks = {0.85f, 0.88f, 0.92f}},
    // Blue Marlin
    {.id = "fish_16",
     .back = {0.1f, 0.2f, 0.52f},
     .belly = {0.86f, 0.9f, 0.96f},
     .fins = {0.15f, 0.3f, 0.66f},
     .height = 0.2f,
     .width = 0.13f,
     .tail = Tail::Crescent,
     .dorsal = 0.22f,
     .pattern = Pattern::Bars,
     .marks = {0.5f, 0.72f, 0.96f},
     .bill = 0.3f},
};

// The face numbers in IsUpper and IsMarked, and points 0 and 4 as a ring's top and bottom, hold
// for eight sides only. Another count needs those changed too.
constexpr int kSides = 8;
// Eleven rings make ten segments, numbered 0 to 9 from the tail.
constexpr int kRings = 11;
// Where the body ends and the tail fin begins, and where the snout is.
constexpr float kTailZ = -0.38f;
constexpr float kSnoutZ = 0.5f;

// Height and width of the body along its length, 0 at the tail and 1 at the snout, as shares of
// the tallest ring.
float Profile(float t, bool blunt)
{
    // Positions of the shares below; the three arrays must keep the same length, and the positions
    // must rise so that no step divides by zero.
    constexpr std::array<float, 7> kAt{0.0f, 0.15f, 0.35f, 0.55f, 0.75f, 0.9f, 1.0f};
    constexpr std::array<float, 7> kSlim{0.16f, 0.38f, 0.82f, 1.0f, 0.86f, 0.56f, 0.12f};
    constexpr std::array<float, 7> kBlunt{0.16f, 0.36f, 0.72f, 0.92f, 1.0f, 0.9f, 0.35f};
    const std::array<float, 7>& share = blunt ? kBlunt : kSlim;
    // Finds the first position not below t and blends from the one before. For a slim fish t =
    // 0.45 lies halfway between 0.35 and 0.55, giving 0.91 from 0.82 and 1.0. Anything past 1
    // takes the snout's share.
    for (size_t i = 1; i < kAt.size(); ++i)
        if (t <= kAt[i])
            return Mathf::Lerp(share[i - 1], share[i], (t - kAt[i - 1]) / (kAt[i] - kAt[i - 1]));
    return share.back();
}

// Geometry sorted by colour, since a part is given a single colour.
struct Parts
{
    LowPolyMesh back;
    LowPolyMesh belly;
    LowPolyMesh marks;
    LowPolyMesh fins;
    LowPolyMesh eyes;
};

// Quads 0, 1, 6 and 7 of a ring that starts at the top make the upper half; 1 and 6 border the
// flanks' middle line.
bool IsUpper(int quad)
{
    return quad <= 1 || quad >= 6;
}

// Tells whether a body face takes the marks' colour. Segments count from the tail, quads round the
// ring from the top.
bool IsMarked(const FishLook& look, int segment, int quad)
{
    // Segments 2 to 7, which keeps bars and spots off the tail root and the head.
    const bool middle = segment >= 2 && segment <= kRings - 4;
    switch (look.pattern) {
    case Pattern::Plain:
        return false;
    case Pattern::Bars:
        // Even segments give three bars, at 2, 4 and 6.
        return middle && IsUpper(quad) && segment % 2 == 0;
    case Pattern::Stripe:
        // Runs further than the other patterns, over segments 1 to 8, on the face just above the
        // middle line of each flank.
        return segment >= 1 && segment <= kRings - 3 && (quad == 1 || quad == 6);
    case Pattern::Spots:
        // The remainder scatters the spots: segment 2 marks quads 1 and 7, segment 3 marks 0 and
        // 6, segment 4 none, and then it repeats.
        return middle && IsUpper(quad) && (segment + quad) % 3 == 0;
    }
    return false;
}

// Half the body's height at z, measured from the ring's own centre; the slight droop of the front
// is not included. At the tail end a fish of height 0.22 gives 0.16 * 0.22 / 2, about 0.018.
float TopAt(const FishLook& look, float z)
{
    const float t = (z - kTailZ) / (kSnoutZ - kTailZ);
    return Profile(t, look.blunt) * look.height * 0.5f;
}

// Lays rings from tail to snout, joins neighbours with quads sorted by colour, and closes both
// ends.
void BuildBody(const FishLook& look, Parts& parts)
{
    std::vector<LowPolyMesh::Ring> rings;
    for (int i = 0; i < kRings; ++i) {
        const float t = static_cast<float>(i) / (kRings - 1);
        const float z = Mathf::Lerp(kTailZ, kSnoutZ, t);
        const float share = Profile(t, look.blunt);
        // The snout sits a little below the middle line, the belly hangs lower than the back rises.
        const Vector3 centre{0, -look.height * 0.06f * t * t, z};
        rings.push_back(LowPolyMesh::Ellipse(centre, look.width * share, look.height * share, kSides));
    }
    for (int segment = 0; segment + 1 < kRings; ++segment) {
        const LowPolyMesh::Ring& near = rings[segment];
        const LowPolyMesh::Ring& far = rings[segment + 1];
        // A point on the body's middle line between the two rings, taken from their top and bottom
        // points.
        const Vector3 inside{0, (near[0].y + near[4].y + far[0].y + far[4].y) * 0.25f,
                             (near[0].z + far[0].z) * 0.5f};
        for (int quad = 0; quad < kSides; ++quad) {
            // The last quad joins back to point 0 and closes the ring.
            const int next = (quad + 1) % kSides;
            // Marks are tested first, so a marked face replaces the back's or belly's face and
            // does not lie on top of it.
            LowPolyMesh& part = IsMarked(look, segment, quad) ? parts.marks
                                : IsUpper(quad)               ? parts.back
                                                              : parts.belly;
            part.AddQuad(near[quad], near[next], far[next], far[quad], inside);
        }
    }
    // The tail's end is closed by the tail fin; the snout's by a point.
    const LowPolyMesh::Ring& snout = rings.back();
    // Weighted towards the ring's lowest point, so the mouth sits low, 0.04 in front of the last
    // ring.
    const Vector3 tip{0, snout[0].y * 0.2f + snout[4].y * 0.8f, kSnoutZ + 0.04f};
    for (int quad = 0; quad < kSides; ++quad)
        (IsUpper(quad) ? parts.back : parts.belly)
            .AddTriangle(snout[quad], snout[(quad + 1) % kSides], tip, {0, tip.y, kSnoutZ - 0.02f});
    const LowPolyMesh::Ring& tail = rings.front();
    // A fan from point 0: six triangles cover the eight-sided ring.
    for (int quad = 1; quad + 1 < kSides; ++quad)
        parts.belly.AddTriangle(tail[0], tail[quad], tail[quad + 1], {0, 0, kTailZ + 0.05f});
    // The bill starts 0.02 inside the tip so that no gap shows, and narrows to a point. It takes
    // the fins' colour.
    if (look.bill > 0.0f)
        parts.fins.AddPrism(tip - Vector3(0, 0, 0.02f), tip + Vector3(0, 0, look.bill), 0.015f, 0.0f, 5);
}

// The fin is a thin upright plate in the fish's middle plane.
void BuildTail(const FishLook& look, Parts& parts)
{
    constexpr float kThickness = 0.01f;
    // The body's half-height where the tail starts, so the fin's root is as tall as the body's
    // end.
    const float root = TopAt(look, kTailZ);
    // Measured from the middle line to a lobe's tip: a tuna of height 0.28 gets 0.238 up and as
    // much down.
    const float span = look.height * (look.tail == Tail::Crescent ? 0.85f : 0.6f);
    // Starts 0.01 inside the body, so the two overlap.
    const float z = kTailZ + 0.01f;
    if (look.tail == Tail::Rounded) {
        parts.fins.AddPlate({{0, root, z},
                             {0, span * 0.6f, z - 0.09f},
                             {0, span * 0.25f, z - 0.13f},
                             {0, -span * 0.25f, z - 0.13f},
                             {0, -span * 0.6f, z - 0.09f},
                             {0, -root, z}},
                            kThickness);
        return;
    }
    const float reach = look.tail == Tail::Crescent ? 0.16f : 0.13f;
    // The notch is measured from the root, so the crescent's smaller value cuts deeper: 0.11 lies
    // between notch and tips, against 0.06 for the fork.
    const float notch = look.tail == Tail::Crescent ? 0.05f : 0.07f;
    // The lobes mirror each other and meet along the middle line from the root to the notch.
    for (const float side : {1.0f, -1.0f})
        parts.fins.AddPlate({{0, 0, z},
                             {0, side * root, z},
                             {0, side * span, z - reach},
                             {0, side * span * 0.55f, z - reach + 0.015f},
                             {0, 0, z - notch}},
                            kThickness);
}

void BuildFins(const FishLook& look, Parts& parts)
{
    constexpr float kThickness = 0.008f;
    if (look.dorsal > 0.0f) {
        const float front = 0.12f;
        // A taller fin also runs further back: 0.1 ends at -0.16, and 0.22 at about -0.21.
        const float rear = -0.12f - look.dorsal * 0.4f;
        const float frontTop = TopAt(look, front);
        const float rearTop = TopAt(look, rear);
        // The lower corners lie at 0.9 of the body's height, sunk into the back so that the
        // flat-sided body leaves no gap.
        parts.fins.AddPlate({{0, frontTop * 0.9f, front},
                             {0, frontTop + look.dorsal, front - 0.06f},
                             {0, rearTop + look.dorsal * 0.35f, rear - 0.03f},
                             {0, rearTop * 0.9f, rear}},
                            kThickness);
    }
    // The paddles behind the head, and the small fin under the tail.
    const float side = look.width * 0.42f;
    for (const float x : {side, -side})
        parts.fins.AddPlate({{x, -look.height * 0.12f, 0.22f},
                             {x * 1.35f, -look.height * 0.2f, 0.1f},
                             {x * 1.1f, -look.height * 0.28f, 0.13f}},
                            kThickness);
    // The body's half-height turned downwards, to hang the lower fin from the belly.
    const float bottom = -TopAt(look, -0.2f);
    parts.fins.AddPlate(
        {{0, bottom * 0.9f, -0.12f}, {0, bottom - look.height * 0.12f, -0.24f}, {0, bottom * 0.8f, -0.26f}},
        kThickness);
}

// Adds two small cubes near the snout, sized from the body's height so that they stay in
// proportion.
void BuildEyes(const FishLook& look, Parts& parts)
{
    const float size = std::max(look.height, look.width * 0.5f) * 0.12f;
    const float z = kSnoutZ - 0.1f;
    const float top = TopAt(look, z);
    for (const float sign : {1.0f, -1.0f}) {
        // With eyesOnLeft both eyes share one flank and `sign` moves them up and down instead, to
        // 0.55 and 0.05 of the half-height. Otherwise it mirrors them across the middle plane.
        const Vector3 centre = look.eyesOnLeft ? Vector3(-look.width * 0.3f, top * (0.3f + 0.25f * sign), z)
                                               : Vector3(sign * look.width * 0.3f, top * 0.3f, z);
        parts.eyes.AddBox(centre, Vector3::one() * size);
    }
}

// Makes one coloured child and scales it from unit size to the fish's length. An empty mesh, such
// as the marks of a plain fish, makes no child.
void AddPart(const std::string& name, const LowPolyMesh& mesh, const Color& color, float length,
             Transform& parent)
{
    if (mesh.empty())
        return;
    GameObject& part = Props::Part(name, mesh.ToMesh(name), color, &parent);
    part.transform().SetLocalScale(Vector3::one() * length);
}

// Returns a pointer into the constant table, or null for an id it does not hold.
const FishLook* LookOf(const std::string& fishId)
{
    for (const FishLook& look : kLooks)
        if (fishId == look.id)
            return &look;
    return nullptr;
}
} // namespace

GameObject& FishModels::Build(const std::string& name, const std::string& fishId, float length,
                              const Color& fallbackColor, Transform* parent)
{
    const FishLook* known = LookOf(fishId);
    // An unknown id is no error: it gets a plain, forked-tailed fish whose belly is the fallback
    // colour blended 60% towards white and whose fins are 20% towards black. For a known id the
    // fallback colour is ignored.
    const FishLook look = known != nullptr
                              ? *known
                              : FishLook{.id = "",
                                         .back = fallbackColor,
                                         .belly = Color::Lerp(fallbackColor, Color::white(), 0.6f),
                                         .fins = Color::Lerp(fallbackColor, Color::black(), 0.2f),
                                         .height = 0.25f,
                                         .width = 0.15f,
                                         .tail = Tail::Forked,
                                         .dorsal = 0.09f};
    Parts parts;
    BuildBody(look, parts);
    BuildTail(look, parts);
    BuildFins(look, parts);
    BuildEyes(look, parts);

    // The root keeps its own scale; the length sits on the parts, so a caller can pose or scale
    // the root freely.
    GameObject& root = GameObject::Create(name, parent);
    Transform& model = root.transform();
    AddPart("Back", parts.back, look.back, length, model);
    AddPart("Belly", parts.belly, look.belly, length, model);
    AddPart("Marks", parts.marks, look.marks, length, model);
    AddPart("Fins", parts.fins, look.fins, length, model);
    AddPart("Eyes", parts.eyes, {0.05f, 0.05f, 0.07f, 1.0f}, length, model);
    return root;
}
