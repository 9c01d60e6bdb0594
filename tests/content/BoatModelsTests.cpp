/*
 * Builds the boat model for each table index from 0 to 3 and measures its hull. The box is
 * gathered from the mesh vertices in world space, then its length along z and its height around y
 * = 0 are checked.
 */
#include "content/models/BoatModels.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {
using BoatModelsTest = EngineFixture;

Bounds ModelBounds(const GameObject& model)
{
    // The first vertex starts the box. Growing a default box instead would pull its own starting
    // point into the result. A model without vertices gives back the default box.
    bool first = true;
    Bounds bounds;
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        for (const Vector3& vertex : renderer->GetComponent<MeshFilter>()->mesh->vertices()) {
            const Vector3 point = renderer->transform().TransformPoint(vertex);
            if (first)
                bounds = Bounds(point, Vector3::zero());
            else
                bounds.Encapsulate(point);
            first = false;
        }
    }
    return bounds;
}

TEST_F(BoatModelsTest, EachPlaceOfTheTableGetsAHullOfItsLengthAcrossTheWaterline)
{
    struct Case
    {
        int tableIndex;
        float length;
    };
    // The fourth boat reuses the first one's look.
    const Case cases[] = {{0, 3.0f}, {1, 4.0f}, {2, 5.0f}, {3, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableIndex);
        GameObject& model = BoatModels::Build("boat_x", c.tableIndex, nullptr);
        EXPECT_EQ(model.name(), "boat_x");
        ASSERT_NE(model.transform().Find("Hull"), nullptr);
        const Bounds hull = ModelBounds(model.transform().Find("Hull")->gameObject());
        // Give or take the thickness of the transom and the sides.
        EXPECT_NEAR(hull.size().z, c.length, 0.06f);
        // The waterline is y = 0, so the hull needs some part below it and some above.
        EXPECT_LT(hull.min().y, 0.0f);
        EXPECT_GT(hull.max().y, 0.0f);
    }
}
} // namespace
