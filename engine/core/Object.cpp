/*
 * Gives each object an id and a shared life pointer, which the destructor clears for every holder.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace {
std::uint64_t NextInstanceId()
{
    // Counting starts at 1, not 0.
    static std::uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()), _life(std::make_shared<Object*>(this)) {}

Object::~Object()
{
    *_life = nullptr;
}

void Object::Destroy(Object* object, float delaySeconds)
{
    if (object == nullptr)
        return;
    Engine::Current().RequestDestroy(*object, delaySeconds);
}
