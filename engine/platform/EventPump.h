#pragma once

#include <cstdint>
#include <map>

class Engine;
union SDL_Event;

// Hands SDL's window events to the engine: keys, mouse and touch to the input system (the first
// finger also presses mouse button 0 there), the drawable size to the screen, minimising to the
// engine and focus to the input system, which pause the application (losing focus also releases every
// key; a script's focus entries take the same way), and the close request to quit.
class EventPump
{
public:
    explicit EventPump(Engine& engine) : _engine(engine) {}

    // Every event waiting now.
    void Poll();
    // Sleeps until an event comes or the time is up, then polls: for a paused game, which draws nothing.
    void Wait(int milliseconds);
    // Minimised, hidden or out of focus (or paused by the game's own call).
    bool paused() const;

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    Engine& _engine;
    // SDL's finger ids are large and arbitrary; the engine numbers the fingers down from 0.
    std::map<std::int64_t, int> _fingers;
};
