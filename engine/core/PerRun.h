#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunState.h"

#include <type_traits>

// A static that belongs to one run: used as the T it is, starting as T() and reset to T() when an
// engine shuts down. A static event loses its handlers before the engine's objects go; any other value is
// reset after they are gone. Declaring the static as one is all the registering there is:
//   static inline PerRun<Event<>> OnMoneyChanged;
//   static inline PerRun<std::optional<std::string>> SpawnedBoat;
template <typename T>
class PerRun : public T
{
public:
    PerRun() : _token(RunState::Add(kPhase, [this] { static_cast<T&>(*this) = T(); })) {}
    ~PerRun() { RunState::Remove(_token); }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    using T::operator=;

private:
    template <typename U>
    struct IsEvent : std::false_type
    {};
    template <typename... Args>
    struct IsEvent<Event<Args...>> : std::true_type
    {};
    static constexpr RunState::Phase kPhase =
        IsEvent<T>::value ? RunState::Phase::BeforeObjectsGo : RunState::Phase::AfterObjectsGo;

    RunState::Token _token;
};
