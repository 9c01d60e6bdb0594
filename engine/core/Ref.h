#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

// A weak handle to an engine object. Reads as null once the target has been deleted, so a
// reference set in content can never dangle.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (target != nullptr) {
            _target = target;
            _life = static_cast<const Object*>(target)->life();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _life && *_life ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    template <typename U>
    bool operator==(const Ref<U>& other) const
    {
        return get() == other.get();
    }

private:
    T* _target = nullptr;
    std::shared_ptr<Object*> _life;
};
