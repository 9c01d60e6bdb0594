#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// Writes every contact message its object receives as "<message> <other collider's object>".
class ContactLog : public Behaviour
{
public:
    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override
    {
        Add("CollisionEnter", *collision.collider);
        firstEnter = firstEnter.collider ? firstEnter : collision;
    }
    void OnCollisionStay(const Collision& collision) override { Add("CollisionStay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Add("CollisionExit", *collision.collider); }

    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The events without the stays, which repeat every step.
    std::vector<std::string> Changes() const
    {
        std::vector<std::string> out;
        for (const std::string& event : events)
            if (event.find("Stay") == std::string::npos)
                out.push_back(event);
        return out;
    }

    std::vector<std::string> events;
    Collision firstEnter;

private:
    void Add(const std::string& message, const Collider& other)
    {
        events.push_back(message + " " + other.name());
    }
};

class PhysicsTest : public EngineFixture
{
protected:
    // One frame of this length runs exactly one physics step.
    static constexpr float kStep = 0.02f;

    void StepPhysics(int steps = 1) { Step(steps, kStep); }
    // A fresh engine, for tables whose cases each need an empty world.
    void Restart()
    {
        engine.reset();
        engine = std::make_unique<Engine>();
    }

    static GameObject& Object(const std::string& name, const Vector3& position, Transform* parent = nullptr)
    {
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    static BoxCollider& Box(const std::string& name, const Vector3& position,
                            const Vector3& size = Vector3::one())
    {
        auto& box = Object(name, position).AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    static SphereCollider& Sphere(const std::string& name, const Vector3& position, float radius = 0.5f)
    {
        auto& sphere = Object(name, position).AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    // A 20 x 20 slab whose top face is at height 0.
    static BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {20, 1, 20}); }
    // The eight corners of a cube of the given half size, as a closed mesh.
    static void MakeCubeMesh(MeshCollider& mesh, float half)
    {
        std::vector<Vector3> v;
        for (int i = 0; i < 8; ++i)
            v.push_back({(i & 1 ? half : -half), (i & 2 ? half : -half), (i & 4 ? half : -half)});
        mesh.SetMesh(v, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                         2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    }
};
