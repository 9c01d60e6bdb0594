#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <type_traits>

// The event of a user-interface control. Listeners set up in content are persistent: code can add
// and remove its own listeners, and `RemoveAllListeners` removes only those. A raise runs the
// persistent listeners, then the code listeners, over a snapshot of both taken before the first one
// runs: a listener that adds or removes listeners changes the next raise, not this one.
template <typename... Args>
class UIEvent
{
public:
    using Call = std::function<void(Args...)>;

    void AddPersistentListener(Call call) { _persistent.Add(std::move(call)); }
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    void AddPersistentListener(T* target, void (C::*method)(Args...)) { _persistent.Add(target, method); }

    EventToken AddListener(Call call) { return _code.Add(std::move(call)); }
    // Dropped once `owner` is deleted.
    EventToken AddListener(const Object& owner, Call call) { return _code.Add(owner, std::move(call)); }
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    void AddListener(T* target, void (C::*method)(Args...)) { _code.Add(target, method); }
    void RemoveListener(EventToken token) { _code.Remove(token); }
    template <typename T, typename C>
    requires std::is_base_of_v<C, T>
    void RemoveListener(T* target, void (C::*method)(Args...)) { _code.Remove(target, method); }
    void RemoveAllListeners() { _code.Clear(); }

    void Invoke(Args... args)
    {
        Event<Args...> persistent = _persistent;
        Event<Args...> code = _code;
        persistent.Invoke(args...);
        code.Invoke(args...);
    }

    int persistentListenerCount() const { return static_cast<int>(_persistent.count()); }
    int listenerCount() const { return static_cast<int>(_code.count()); }

private:
    Event<Args...> _persistent;
    Event<Args...> _code;
};
