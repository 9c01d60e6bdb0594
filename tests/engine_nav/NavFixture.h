#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

#include <string>

// A 20 x 20 floor with its top at y = 0 on the "Ground" layer (layer 8), centred on the origin.
class NavTest : public EngineFixture
{
protected:
    static constexpr int kGroundLayer = 8;

    NavTest() { LayerMask::SetLayerName(kGroundLayer, "Ground"); }

    void Restart()
    {
        engine.reset();
        engine = std::make_unique<Engine>();
        LayerMask::SetLayerName(kGroundLayer, "Ground");
    }

    static BoxCollider& Box(const std::string& name, const Vector3& centre, const Vector3& size,
                            int layer = kGroundLayer)
    {
        GameObject& object = GameObject::Create(name, nullptr);
        object.SetLayer(layer);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    static BoxCollider& Floor(const Vector3& centre = Vector3::zero())
    {
        return Box("Floor", centre + Vector3{0, -0.5f, 0}, {20, 1, 20});
    }

    static NavMeshAgent& Agent(const Vector3& position)
    {
        GameObject& object = GameObject::Create("Agent", nullptr);
        object.transform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }
    // Mesh heights are as exact as the voxels are tall (a twelfth of a unit).
    static void ExpectOnSpot(const Vector3& actual, const Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 0.05f);
        EXPECT_NEAR(actual.y, expected.y, 0.1f);
        EXPECT_NEAR(actual.z, expected.z, 0.05f);
    }
    // Frames until the agent halts at the end of its path, at most `limit`.
    int WalkToEnd(NavMeshAgent& agent, int limit = 600)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (agent.velocity() == Vector3::zero() &&
                agent.remainingDistance() <= agent.stoppingDistance + 1e-3f)
                return frame;
        }
        return -1;
    }
};
