/*
 * Assembles the player from a rigid body, a capsule collider, the mover that drives the body by
 * its velocity, and a coloured capsule as a child.
 */
#include "content/player/StandInPlayer.h"

#include "content/player/StandInMover.h"
#include "content/world/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

GameObject& StandInPlayer::Build(const Vector3& position)
{
    GameObject& player = GameObject::Create("Player");
    player.SetTag("Player");
    player.SetLayer(LayerMask::NameToLayer("Humanoid"));
    player.transform().SetPosition(position);
    auto& body = player.AddComponent<Rigidbody>();
    body.mass = 70.0f;
    // Contacts cannot tip the capsule over.
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    // The mover looks for the Rigidbody on its own object and does nothing without one.
    player.AddComponent<StandInMover>();
    Props::Shape("Body", PrimitiveType::Capsule, {0.95f, 0.45f, 0.2f, 1.0f}, &player.transform(), {0, 0, 0},
                 {0.8f, 0.9f, 0.8f});
    return player;
}
