#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for one test and puts the old value back. `changed` runs after
// each change, for what caches the variable (tzset for TZ).
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const std::string& value, void (*changed)() = nullptr)
        : _name(name), _changed(changed)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value.c_str(), 1);
        if (_changed)
            _changed();
    }
    ~ScopedEnvironment()
    {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
        if (_changed)
            _changed();
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    void (*_changed)();
    std::optional<std::string> _old;
};
