/*
 * Decides inside Bullet's step which child shapes may touch and how slippery and bouncy each
 * contact is. The constructor installs two static functions as Bullet's global callbacks, and the
 * destructor takes them out again. Both functions find the live instance through a shared static
 * pointer, then map Bullet's shapes or wrappers to collider entries with the registry. The
 * registry and the rules are held by reference and must outlive the hooks.
 */
#include "engine/physics/detail/BulletContactHooks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/PhysicsMath.h"
#include "engine/physics/detail/PhysicsRegistry.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace PhysicsDetail {
namespace {
// Below this sliding speed at a contact the static friction holds, above it the dynamic one.
constexpr float kStaticFrictionSpeed = 0.01f;

// The default is a function-local static, so the returned reference stays valid after the call for
// colliders without a material.
const PhysicMaterial& MaterialOf(const Collider& collider)
{
    static const PhysicMaterial kDefault;
    return collider.sharedMaterial ? *collider.sharedMaterial : kDefault;
}
} // namespace

// Bullet's callbacks are plain function pointers without a context argument, so the instance has
// to be reachable from static code.
BulletContactHooks* BulletContactHooks::_current = nullptr;

BulletContactHooks::BulletContactHooks(const PhysicsRegistry& registry, const CollisionRules& rules)
    : _registry(registry), _rules(rules)
{
    _current = this;
    // Bullet uses separate callbacks for a compound against a single shape and for two compounds;
    // both need the same test.
    gCompoundChildShapePairCallback = &ShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ShapesMayTouch;
    // Bullet calls this one only for pairs in which at least one object carries the custom
    // material callback flag.
    gContactAddedCallback = &CombineMaterials;
}

BulletContactHooks::~BulletContactHooks()
{
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    gContactAddedCallback = nullptr;
    _current = nullptr;
}

bool BulletContactHooks::ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b)
{
    if (_current == nullptr)
        return true;
    const ColliderEntry* first = _current->_registry.EntryOfShape(a);
    const ColliderEntry* second = _current->_registry.EntryOfShape(b);
    // A shape the registry does not know is let through, as the collision rules can only judge two
    // entries.
    return first == nullptr || second == nullptr || _current->_rules.Interacts(*first, *second);
}

bool BulletContactHooks::CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                          const btCollisionObjectWrapper* b, int, int)
{
    if (_current == nullptr)
        return false;
    const ColliderEntry* first = _current->_registry.EntryOfWrapper(a);
    const ColliderEntry* second = _current->_registry.EntryOfWrapper(b);
    if (first == nullptr || second == nullptr)
        return false;
    // The velocity of the body at the contact point, spin included, which is why the point is
    // taken relative to the centre of mass. An object that is not a rigid body counts as standing
    // still.
    const auto velocityAt = [](const btCollisionObject* object, const btVector3& at) {
        const btRigidBody* body = btRigidBody::upcast(object);
        return body ? body->getVelocityInLocalPoint(at - body->getCenterOfMassPosition())
                    : btVector3(0, 0, 0);
    };
    const btVector3 relative = velocityAt(a->getCollisionObject(), point.getPositionWorldOnA()) -
                               velocityAt(b->getCollisionObject(), point.getPositionWorldOnB());
    const btVector3& normal = point.m_normalWorldOnB;
    // Removing the part along the normal leaves the sliding speed. A relative velocity of (3, -2,
    // 0) on a normal of (0, 1, 0) leaves (3, 0, 0), so the dynamic friction applies.
    const bool sliding = (relative - normal * relative.dot(normal)).length() > kStaticFrictionSpeed;
    const PhysicMaterial& ma = MaterialOf(*first->collider);
    const PhysicMaterial& mb = MaterialOf(*second->collider);
    const float fa = sliding ? ma.dynamicFriction : ma.staticFriction;
    const float fb = sliding ? mb.dynamicFriction : mb.staticFriction;
    point.m_combinedFriction =
        NonNegativeOrZero(PhysicMaterial::Combine(ma.frictionCombine, mb.frictionCombine, fa, fb));
    // Limited to 0 to 1, as a value above 1 would give the pair more speed after a bounce than
    // before; friction has no upper limit.
    point.m_combinedRestitution =
        std::min(NonNegativeOrZero(PhysicMaterial::Combine(ma.bounceCombine, mb.bounceCombine, ma.bounciness,
                                                           mb.bounciness)),
                 1.0f);
    return true;
}

} // namespace PhysicsDetail
