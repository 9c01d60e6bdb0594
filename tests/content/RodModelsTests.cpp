/*
 * Builds a rod for several table indexes and measures its height over the meshes of all its parts,
 * expecting the same length each time.
 */
#include "content/player/RodModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace {
using RodModelsTest = EngineFixture;

TEST_F(RodModelsTest, EveryPlaceOfTheRodTableGetsARodOfTheSameLength)
{
    // The index -1 lies before the first place of a table and must still give a whole rod.
    for (const int tableIndex : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tableIndex);
        GameObject& rod = RodModels::Build("rod_x", tableIndex, nullptr, {1, 2, 3}, {0, 0, 0});
        EXPECT_EQ(rod.name(), "rod_x");
        EXPECT_EQ(rod.transform().localPosition(), Vector3(1, 2, 3));
        // Vertices are read in mesh coordinates, so the rod's position of (1, 2, 3) does not shift
        // the measured ends.
        float low = 0.0f;
        float high = 0.0f;
        for (const MeshRenderer* part : rod.GetComponentsInChildren<MeshRenderer>())
            for (const Vector3& vertex : part->GetComponent<MeshFilter>()->mesh->vertices()) {
                low = std::min(low, vertex.y);
                high = std::max(high, vertex.y);
            }
        // The butt cap reaches a little below the grip.
        EXPECT_NEAR(high, RodModels::kLength * 0.5f, 1e-4f);
        EXPECT_NEAR(low, -RodModels::kLength * 0.5f, 0.02f);
    }
}
} // namespace
