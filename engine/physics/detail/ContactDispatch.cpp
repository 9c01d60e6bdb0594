/*
 * Turns one touch event into calls on the components of both sides. Deliver checks that both
 * colliders are still current and then runs DeliverTo once from each side's point of view, with
 * velocity and normals turned round for the higher one. Handlers may change the scene at any call,
 * so state is checked again between them.
 */
#include "engine/physics/detail/ContactDispatch.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsRegistry.h"
#include "engine/physics/detail/TouchEvent.h"

#include <vector>

namespace PhysicsDetail {

ContactDispatch::ContactDispatch(const PhysicsRegistry& registry) : _registry(registry) {}

void ContactDispatch::Deliver(const TouchEvent& event) const
{
    Collider* low = event.touch.low.get();
    Collider* high = event.touch.high.get();
    if (!_registry.IsCurrent(low, event.key.first) || !_registry.IsCurrent(high, event.key.second))
        return;
    DeliverTo(*low, *high, event, true);
    // The handlers just run may have switched off either collider, so both are checked again
    // before the other side hears of it.
    if (_registry.IsCurrent(low, event.key.first) && _registry.IsCurrent(high, event.key.second))
        DeliverTo(*high, *low, event, false);
}

void ContactDispatch::DeliverTo(Collider& self, Collider& other, const TouchEvent& event,
                                bool selfIsLow) const
{
    std::vector<GameObject*> receivers{&self.gameObject()};
    // The body's object is added only when it differs from the collider's own; otherwise its
    // components would get each message twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
        receivers.push_back(&body->gameObject());

    Collision collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
        collision.transform = &collision.gameObject->transform();
        // The touch stores the higher collider's velocity minus the lower's. If the higher falls
        // at (0, -3, 0) onto a resting one, the lower is told (0, -3, 0) and the higher (0, 3, 0).
        collision.relativeVelocity = selfIsLow ? event.touch.relativeVelocity : -event.touch.relativeVelocity;
        for (const Touch::Sample& sample : event.touch.samples)
            collision.contacts.push_back(
                {sample.point, selfIsLow ? sample.normal : -sample.normal, sample.separation, &self, &other});
    }
    const auto call = [&](Component& component) {
        switch (event.phase) {
        case TouchEvent::Phase::Enter:
            event.trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(collision);
            break;
        case TouchEvent::Phase::Stay:
            event.trigger ? component.OnTriggerStay(other) : component.OnCollisionStay(collision);
            break;
        case TouchEvent::Phase::Exit:
            event.trigger ? component.OnTriggerExit(other) : component.OnCollisionExit(collision);
            break;
        }
    };
    for (GameObject* receiver : receivers) {
        // The list is copied into Refs first, because a handler may add or destroy components; a
        // destroyed one then reads as null and is skipped.
        std::vector<Ref<Component>> components;
        for (Component* component : receiver->componentPointers())
            components.emplace_back(component);
        for (const Ref<Component>& ref : components) {
            Component* component = ref.get();
            if (component != nullptr && component->isActiveAndEnabled())
                Engine::SafeCall([&] { call(*component); });
        }
    }
}

} // namespace PhysicsDetail
