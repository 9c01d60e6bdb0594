#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "tests/kit/TestHumanoid.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <string>

// Equal within a millimetre (or a thousandth of a unit).
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    if ((actual - expected).magnitude() < tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// A humanoid standing on a wide ground slab whose top is at height 0. Frames are one physics step
// long, so every frame runs the core's physics step once and then its frame step once.
class HumanoidFixture : public EngineFixture
{
protected:
    static constexpr float kStep = 0.02f;

    HumanoidFixture()
    {
        TestLayers::Install();
        ground = &Block("Ground", {0, -0.5f, 0}, {40, 1, 40}, TestLayers::kGround);
    }

    void Frames(int count = 1) { Step(count, kStep); }
    // Long enough for the capsule to grow to its standing size and the body to come to rest.
    void Settle() { Frames(60); }

    static BoxCollider& Block(const std::string& name, const Vector3& centre, const Vector3& size,
                              int layer = 0)
    {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    // A volume of water whose object's origin is its surface, as the sea's is; rays see it but
    // bodies pass through.
    static BoxCollider& Water(float surface)
    {
        GameObject& object = GameObject::Create("Water");
        object.SetLayer(TestLayers::kWater);
        object.transform().SetPosition({0, surface, 0});
        auto& box = object.AddComponent<BoxCollider>();
        box.size = {40, 20, 40};
        box.center = {0, -10, 0};
        box.isTrigger = true;
        return box;
    }

    NullAudioDevice& Sound() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Get().device()); }
    int TimesPlayed(const std::string& clip)
    {
        int count = 0;
        for (const auto& played : Sound().played)
            count += played.clip == clip ? 1 : 0;
        return count;
    }

    BoxCollider* ground = nullptr;
    TestHumanoid humanoid{Vector3::zero()};
    TestHumanoid::Core& core = *humanoid.core;
    Animator& animator = *humanoid.animator;
    Rigidbody& body = *humanoid.body;
};
