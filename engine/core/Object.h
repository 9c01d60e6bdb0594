#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Base of everything the engine owns: game objects and their components. The engine deletes an
// object at the end of the frame in which it was destroyed; from then on every `Ref` to it reads null.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return _instanceId; }

    // Deferred to the end of the frame (or `delaySeconds` of game time later).
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }

    // True from the Destroy call on, although the object lives until the frame ends.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Shared with every Ref; points at this object until it is deleted.
    const std::shared_ptr<Object*>& life() const { return _life; }

private:
    friend class Engine;
    std::uint64_t _instanceId;
    std::shared_ptr<Object*> _life;
    bool _destroyRequested = false;
};
