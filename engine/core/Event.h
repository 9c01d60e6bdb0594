#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Identifies a handler added as a plain function, for removal.
struct EventToken
{
    std::uint64_t id = 0;
};

// A multicast callback. A raise runs over a snapshot of the handlers, so handlers may add or remove
// handlers while it runs; removal takes the last matching entry; the same handler added twice runs
// twice. A handler bound to an engine object is skipped and dropped once that object is deleted.
template <typename... Args>
class Event
{
public:
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    void Add(T* target, void (C::*method)(Args...))
    {
        Handler handler;
        handler.call = [target, method](Args... args) { (target->*method)(args...); };
        handler.target = static_cast<C*>(target);
        handler.method = MethodKey(method);
        if constexpr (std::is_base_of_v<Object, T>)
            handler.life = static_cast<const Object*>(target)->life();
        _handlers.push_back(std::move(handler));
    }

    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    void Remove(T* target, void (C::*method)(Args...))
    {
        const auto key = MethodKey(method);
        const void* identity = static_cast<C*>(target);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->target == identity && it->method == key) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    EventToken Add(std::function<void(Args...)> call)
    {
        Handler handler;
        handler.call = std::move(call);
        handler.token = ++_lastToken;
        _handlers.push_back(std::move(handler));
        return {handler.token};
    }

    // Bound to an engine object's lifetime: dropped once `owner` is deleted.
    EventToken Add(const Object& owner, std::function<void(Args...)> call)
    {
        const EventToken token = Add(std::move(call));
        _handlers.back().life = owner.life();
        return token;
    }

    void Remove(EventToken token)
    {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->token == token.id && token.id != 0) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(Args... args)
    {
        const std::vector<Handler> snapshot = _handlers;
        bool sawDead = false;
        for (const Handler& handler : snapshot) {
            if (handler.life && *handler.life == nullptr) {
                sawDead = true;
                continue;
            }
            handler.call(args...);
        }
        if (sawDead)
            DropDead();
    }

    void Clear() { _handlers.clear(); }
    size_t count() const { return _handlers.size(); }
    bool empty() const { return _handlers.empty(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler
    {
        std::function<void(Args...)> call;
        const void* target = nullptr;
        Key method{};
        std::uint64_t token = 0;
        std::shared_ptr<Object*> life;
    };

    template <typename M>
    static Key MethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    void DropDead()
    {
        std::erase_if(_handlers, [](const Handler& h) { return h.life && *h.life == nullptr; });
    }

    std::vector<Handler> _handlers;
    std::uint64_t _lastToken = 0;
};
