/*
 * Builds a boat from a table of measurements and colours. Build picks a look, wraps it in a Hull
 * that answers where keel, floor, gunwale and sides lie, and lets the Build helpers append
 * geometry to five meshes, one per colour. The filled meshes then become child parts of one root
 * object. Heights are measured from the waterline at y = 0, and z runs from the stern at minus
 * half the length to the bow at plus half.
 */
#include "content/models/BoatModels.h"

#include "content/models/LowPolyMesh.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace {
// Decides which extra geometry Build adds and where, or whether, a second bench goes.
enum class Fitting
{
    Oars,
    Outboard,
    Windscreen,
};

// Sizes in metres.
struct BoatLook
{
    float length;
    float beam;
    // From the keel to the gunwale, and how much of it lies under water.
    float depth;
    float draught;
    // Half-width of the stern as a share of the widest half-width.
    float transom;
    Color hull;
    Color trim;
    Color inside;
    Fitting fitting;
};

// Build indexes this by the boat's place in the table, so changing the order changes which boat
// gets which look.
constexpr std::array<BoatLook, 3> kLooks = {{
    {.length = 3.0f,
     .beam = 1.3f,
     .depth = 0.6f,
     .draught = 0.2f,
     .transom = 0.55f,
     .hull = {0.55f, 0.34f, 0.18f, 1},
     .trim = {0.4f, 0.24f, 0.12f, 1},
     .inside = {0.78f, 0.6f, 0.38f, 1},
     .fitting = Fitting::Oars},
    {.length = 4.0f,
     .beam = 1.6f,
     .depth = 0.75f,
     .draught = 0.25f,
     .transom = 0.8f,
     .hull = {0.95f, 0.95f, 0.93f, 1},
     .trim = {0.15f, 0.4f, 0.75f, 1},
     .inside = {0.72f, 0.74f, 0.76f, 1},
     .fitting = Fitting::Outboard},
    {.length = 5.0f,
     .beam = 1.8f,
     .depth = 0.8f,
     .draught = 0.25f,
     .transom = 0.75f,
     .hull = {0.92f, 0.18f, 0.15f, 1},
     .trim = {0.96f, 0.96f, 0.96f, 1},
     .inside = {0.3f, 0.3f, 0.32f, 1},
     .fitting = Fitting::Windscreen},
}};

const Color kDark{0.12f, 0.12f, 0.14f, 1.0f};
const Color kGlass{0.6f, 0.8f, 0.95f, 1.0f};
// Cross-sections along the hull, in steps of 1/8. Bottom, sides, rail and floor boards use the
// same stations, so their edges meet.
constexpr int kStations = 9;
// Thickness of the sides in metres, also taken off the half-width so that things inside fit
// between them.
constexpr float kWall = 0.05f;

// Turns a look into positions. It holds a reference, so the look must outlive it; Build passes an
// entry of the constant table.
struct Hull
{
    const BoatLook& look;

    float Keel() const { return -look.draught; }
    // For the rowboat the keel is at -0.2, the floor at 0.01 and the gunwale at 0.4. A floor below
    // zero would lie under the waterline.
    float Floor() const { return Keel() + look.depth * 0.35f; }
    float Gunwale() const { return Keel() + look.depth; }
    float Stern() const { return -look.length * 0.5f; }
    float ZAt(float t) const { return Stern() + look.length * t; }

    // Half of the width along the hull, 0 at the stern and 1 at the bow.
    float HalfWidthAt(float t) const
    {
        const float widest = look.beam * 0.5f;
        // The hull widens quickly from the transom to its widest at 0.4, then follows a quarter
        // ellipse to zero at the bow. The rowboat is 0.36 m from the middle line at the stern,
        // 0.65 m at 0.4 and about 0.56 m at 0.7.
        if (t < 0.4f)
            return widest * Mathf::Lerp(look.transom, 1.0f, std::sqrt(t / 0.4f));
        const float towardsBow = (t - 0.4f) / 0.6f;
        // Rounding near the bow could leave a tiny negative number, whose root would be NaN; max()
        // prevents that.
        return widest * std::sqrt(std::max(0.0f, 1.0f - towardsBow * towardsBow));
    }

    // A cross-section from the floor on one side down round the keel to the floor on the other.
    LowPolyMesh::Ring Section(float t) const
    {
        const float z = ZAt(t);
        const float w = HalfWidthAt(t);
        // The keel rises to the stem at the bow.
        const float keel = Mathf::Lerp(Keel(), Floor() - 0.05f, Mathf::Clamp01((t - 0.75f) / 0.25f));
        // The bend between bottom and side, 45% of the way up from keel to floor; -0.11 for the
        // rowboat amidships.
        const float chine = Mathf::Lerp(keel, Floor(), 0.45f);
        return {{-w, Floor(), z}, {-w * 0.8f, chine, z}, {0, keel, z}, {w * 0.8f, chine, z}, {w, Floor(), z}};
    }
};

// Adds the solid bottom and upright sides to `shell`, the rail to `trim` and the boards to
// `inside`. The bottom's top edge and the sides' lower edge share the floor's height and
// half-width.
void BuildHull(const Hull& hull, LowPolyMesh& shell, LowPolyMesh& trim, LowPolyMesh& inside)
{
    std::vector<LowPolyMesh::Ring> sections;
    for (int i = 0; i < kStations; ++i)
        sections.push_back(hull.Section(static_cast<float>(i) / (kStations - 1)));
    shell.AddLoft(sections);

    // The sides from the floor up to the gunwale, the transom across the stern, a rail on top.
    const float floor = hull.Floor();
    const float gunwale = hull.Gunwale();
    for (const float side : {1.0f, -1.0f})
        for (int i = 0; i + 1 < kStations; ++i) {
            const float t0 = static_cast<float>(i) / (kStations - 1);
            const float t1 = static_cast<float>(i + 1) / (kStations - 1);
            const Vector3 a{side * hull.HalfWidthAt(t0), floor, hull.ZAt(t0)};
            const Vector3 b{side * hull.HalfWidthAt(t1), floor, hull.ZAt(t1)};
            const Vector3 lift{0, gunwale - floor, 0};
            shell.AddPlate({a, b, b + lift, a + lift}, kWall);
            // The rail covers the top 5 cm of the side and, at 0.08 m against 0.05 m, is thicker
            // than it.
            const Vector3 rail{0, 0.05f, 0};
            trim.AddPlate({a + lift - rail, b + lift - rail, b + lift, a + lift}, kWall * 1.6f);
        }
    const float stern = hull.Stern();
    const float transom = hull.HalfWidthAt(0.0f);
    shell.AddPlate({{-transom, floor, stern},
                    {transom, floor, stern},
                    {transom, gunwale, stern},
                    {-transom, gunwale, stern}},
                   kWall);
    // The floor boards, just above the solid bottom.
    for (int i = 0; i + 1 < kStations; ++i) {
        const float t0 = static_cast<float>(i) / (kStations - 1);
        const float t1 = static_cast<float>(i + 1) / (kStations - 1);
        const float w0 = hull.HalfWidthAt(t0) - kWall;
        const float w1 = hull.HalfWidthAt(t1) - kWall;
        // At the bow the half-width is zero, so less the wall it turns negative and would fold the
        // board over. The boards therefore stop one station short, at 7/8 of the length.
        if (w0 <= 0.0f || w1 <= 0.0f)
            continue;
        const float y = floor + 0.01f;
        inside.AddPlate(
            {{-w0, y, hull.ZAt(t0)}, {w0, y, hull.ZAt(t0)}, {w1, y, hull.ZAt(t1)}, {-w1, y, hull.ZAt(t1)}},
            0.01f);
    }
}

// A bench across the hull at `t`.
void BuildSeat(const Hull& hull, float t, LowPolyMesh& inside)
{
    // The bench runs from wall to wall: about 1.03 m for the rowboat at 0.2.
    const float width = (hull.HalfWidthAt(t) - kWall) * 2.0f;
    const float y = Mathf::Lerp(hull.Floor(), hull.Gunwale(), 0.6f);
    inside.AddBox({0, y, hull.ZAt(t)}, {width, 0.05f, 0.3f});
}

// Each oar runs from a grip inside the hull, over the side, to a blade 1.1 m beyond it.
void BuildOars(const Hull& hull, LowPolyMesh& wood)
{
    const float y = hull.Gunwale() + 0.03f;
    const float w = hull.HalfWidthAt(0.45f);
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 grip{side * w * 0.3f, y + 0.05f, hull.ZAt(0.5f)};
        // A share of the keel's depth puts the blade just under the surface, at -0.06 m for the
        // rowboat.
        const Vector3 blade{side * (w + 1.1f), hull.Keel() * 0.3f, hull.ZAt(0.35f)};
        wood.AddPrism(grip, blade, 0.025f, 0.025f, 6);
        const Vector3 along = (blade - grip).normalized();
        // The cross product with up gives a level direction across the shaft, along which the
        // blade is widened. A vertical shaft would give a zero vector, so grip and blade must
        // differ sideways or lengthwise.
        const Vector3 flat = Vector3::Cross(along, Vector3::up()).normalized() * 0.08f;
        wood.AddPlate({blade - flat, blade + flat, blade + along * 0.45f + flat * 0.8f,
                       blade + along * 0.45f - flat * 0.8f},
                      0.02f);
    }
}

// Hangs the engine on the stern: a cowl standing on the gunwale's height, a coloured band slightly
// larger than the cowl so that it shows, and a leg.
void BuildOutboard(const Hull& hull, LowPolyMesh& dark, LowPolyMesh& trim)
{
    const float stern = hull.Stern();
    const float top = hull.Gunwale();
    dark.AddBox({0, top + 0.2f, stern - 0.2f}, {0.35f, 0.4f, 0.45f});
    trim.AddBox({0, top + 0.42f, stern - 0.2f}, {0.36f, 0.06f, 0.46f});
    // Centre and height together make the leg run from the gunwale to 0.2 m below the keel; for
    // the motorboat from 0.5 down to -0.45.
    dark.AddBox({0, (top + hull.Keel()) * 0.5f - 0.1f, stern - 0.22f},
                {0.1f, top - hull.Keel() + 0.2f, 0.14f});
    // The tiller reaching into the boat.
    dark.AddPrism({0, top + 0.15f, stern}, {0, top + 0.2f, stern + 0.6f}, 0.03f, 0.03f, 6);
}

void BuildWindscreen(const Hull& hull, LowPolyMesh& glass, LowPolyMesh& dark, LowPolyMesh& trim)
{
    const float top = hull.Gunwale();
    const float t = 0.55f;
    const float w = hull.HalfWidthAt(t) - kWall;
    const float z = hull.ZAt(t);
    // The upper edge is narrower and 0.25 m nearer the stern, so the screen leans back.
    glass.AddPlate(
        {{-w, top, z}, {w, top, z}, {w * 0.8f, top + 0.4f, z - 0.25f}, {-w * 0.8f, top + 0.4f, z - 0.25f}},
        0.03f);
    // The console behind the screen, and a deck over the bow.
    dark.AddBox({w * 0.4f, Mathf::Lerp(hull.Floor(), top, 0.5f) + 0.2f, z - 0.45f},
                {0.5f, top - hull.Floor(), 0.4f});
    const float deck = top - 0.02f;
    const float bowStart = t + 0.03f;
    std::vector<Vector3> outline;
    // The outline goes forward along one side to the bow and back along the other. The way back
    // starts at 3 because the bow, where the width is zero, is already in the list; that gives
    // nine points.
    for (int i = 0; i <= 4; ++i) {
        const float tt = Mathf::Lerp(bowStart, 1.0f, static_cast<float>(i) / 4.0f);
        outline.push_back({hull.HalfWidthAt(tt), deck, hull.ZAt(tt)});
    }
    for (int i = 3; i >= 0; --i) {
        const float tt = Mathf::Lerp(bowStart, 1.0f, static_cast<float>(i) / 4.0f);
        outline.push_back({-hull.HalfWidthAt(tt), deck, hull.ZAt(tt)});
    }
    trim.AddPlate(outline, 0.04f);
}
} // namespace

GameObject& BoatModels::Build(const std::string& boatId, int tableIndex, Transform* parent)
{
    // Negative indices count as 0 before the cast, which would otherwise make them huge. The
    // remainder reuses the looks: index 4 gets look 1.
    const BoatLook& look = kLooks[static_cast<std::size_t>(tableIndex < 0 ? 0 : tableIndex) % kLooks.size()];
    const Hull hull{look};
    LowPolyMesh shell;
    LowPolyMesh trim;
    LowPolyMesh inside;
    LowPolyMesh dark;
    LowPolyMesh glass;
    BuildHull(hull, shell, trim, inside);
    BuildSeat(hull, 0.2f, inside);
    // The bench at 0.2 is common to the looks; the windscreen boat has its console in place of a
    // second bench.
    switch (look.fitting) {
    case Fitting::Oars:
        BuildSeat(hull, 0.5f, inside);
        BuildOars(hull, trim);
        break;
    case Fitting::Outboard:
        BuildSeat(hull, 0.55f, inside);
        BuildOutboard(hull, dark, trim);
        break;
    case Fitting::Windscreen:
        BuildWindscreen(hull, glass, dark, trim);
        break;
    }

    GameObject& model = GameObject::Create(boatId, parent);
    Transform& root = model.transform();
    Props::Part("Hull", shell.ToMesh("Hull"), look.hull, &root);
    Props::Part("Trim", trim.ToMesh("Trim"), look.trim, &root);
    Props::Part("Inside", inside.ToMesh("Inside"), look.inside, &root);
    // The rowboat leaves the dark mesh empty, and only the windscreen look fills the glass one, so
    // no part is made for an unused mesh.
    if (!dark.empty())
        Props::Part("Fittings", dark.ToMesh("Fittings"), kDark, &root);
    if (!glass.empty())
        Props::Part("Windscreen", glass.ToMesh("Windscreen"), kGlass, &root);
    return model;
}
