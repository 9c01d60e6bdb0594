#include "content/models/Upright.h"
#include "content/player/RodModels.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/fishing/Rod.h"
#include "game/fishing/RodFloat.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace {
using RodModelsTest = EngineFixture;

TEST_F(RodModelsTest, DressedRodShowsTheFloatModelUprightInPlaceOfItsStandInAndAWiderLine)
{
    GameObject& rodObject = GameObject::Create("Rod");
    Rod& rod = rodObject.AddComponent<Rod>();
    GameObject& floatObject = GameObject::Create("RodFloat");
    rod._rodFloat = floatObject.AddComponent<RodFloat>();
    GameObject& standIn = Props::Shape("Bobber", PrimitiveType::Sphere, Color::red(),
                                       &floatObject.transform(), Vector3::zero(), Vector3::one() * 0.16f);
    GameObject& lineObject = GameObject::Create("Line", &rodObject.transform());
    rod._line = lineObject.AddComponent<LineRenderer>();
    rod._line->startWidth = 0.01f;
    rod._line->endWidth = 0.01f;

    RodModels::Dress(rod);

    EXPECT_FALSE(standIn.activeSelf());
    Transform* model = floatObject.transform().Find("FloatModel");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->gameObject().GetComponentsInChildren<MeshRenderer>().empty());
    EXPECT_GT(rod._line->startWidth, 0.01f);
    EXPECT_EQ(rod._line->endWidth, rod._line->startWidth);

    // A float that landed spinning floats upright.
    floatObject.transform().SetRotation(Quaternion::Euler({70, 20, 35}));
    Step();
    EXPECT_TRUE(model->rotation() == Quaternion::identity());
}

TEST_F(RodModelsTest, EveryPlaceOfTheRodTableGetsARodOfTheSameLength)
{
    for (const int tableIndex : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tableIndex);
        GameObject& rod = RodModels::Build("rod_x", tableIndex, nullptr, {1, 2, 3}, {0, 0, 0});
        EXPECT_EQ(rod.name(), "rod_x");
        EXPECT_EQ(rod.transform().localPosition(), Vector3(1, 2, 3));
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
