/*
 * Maps each method name to the component types that registered it and finds the entry that fits a
 * given component. Find does the lookup; Call uses it for one component, Deliver for all
 * components of an object, and SendMessage adds the error line when nobody answered.
 */
#include "engine/core/CallableRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <map>
#include <utility>
#include <vector>

namespace {
struct Entry
{
    // The type serves the exact lookup, while `matches` also accepts types derived from it.
    std::type_index type;
    std::function<bool(const Component&)> matches;
    std::function<void(Component&)> call;
};

// Type-level data, the same for every engine run.
std::map<std::string, std::vector<Entry>, std::less<>>& Table()
{
    // Built on first use, so a registration made during static initialization finds the table
    // ready.
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}
} // namespace

void CallableRegistry::Add(const std::string& name, std::type_index type, Matcher matches, Caller call)
{
    std::vector<Entry>& entries = Table()[name];
    for (Entry& entry : entries) {
        if (entry.type == type) {
            // Only the call is replaced; the entry keeps its place, which matters for the base
            // type search in Find.
            entry.call = std::move(call);
            return;
        }
    }
    entries.push_back({type, std::move(matches), std::move(call)});
}

CallableRegistry::Caller CallableRegistry::Find(const Component& component, const std::string& name)
{
    const auto it = Table().find(name);
    if (it == Table().end())
        return {};
    // Component is polymorphic, so typeid yields the object's actual type, not Component.
    const std::type_index own(typeid(component));
    for (const Entry& entry : it->second)
        if (entry.type == own)
            return entry.call;
    // The first registered base wins, not the nearest one, so registration order decides between
    // two bases.
    for (const Entry& entry : it->second)
        if (entry.matches(component))
            return entry.call;
    return {};
}

bool CallableRegistry::Call(Component& component, const std::string& name)
{
    const Caller call = Find(component, name);
    if (!call)
        return false;
    call(component);
    return true;
}

int CallableRegistry::Deliver(GameObject& object, const std::string& name)
{
    int receivers = 0;
    for (Component* component : object.componentPointers()) {
        const Caller call = Find(*component, name);
        if (!call)
            continue;
        // Counted before the call, so a receiver that throws still counts as one.
        ++receivers;
        Engine::SafeCall([&] { call(*component); });
    }
    return receivers;
}

void CallableRegistry::SendMessage(GameObject& object, const std::string& name)
{
    if (Deliver(object, name) == 0)
        Debug::LogError(Format("SendMessage {0} has no receiver!", name));
}
