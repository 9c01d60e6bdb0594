#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/fishing/PullingFish.h"

#include <cmath>

// Ways of playing the pulling minigame, as tests play it: each looks at the frame and the fish on
// the bar, as a player sees them, and says whether the button is held in the coming frame.
namespace PullPlayers {
inline float FrameX(const PullingFish& pull)
{
    return pull._catchFrame->anchoredPosition().x;
}

inline float FishX(const PullingFish& pull)
{
    return pull._target->anchoredPosition().x;
}

inline bool NoInput(const PullingFish&)
{
    return false;
}

inline bool AlwaysHeld(const PullingFish&)
{
    return true;
}

// Holds while the fish is right of the frame's centre, lets go while it is left of it.
inline bool Following(const PullingFish& pull)
{
    return FishX(pull) > FrameX(pull);
}

// Reads the motion as well: lets go in time for the frame to come to rest under the fish (the
// switching rule of a body pushed one way or the other with a fixed force). Call it every frame.
class ReadingAhead
{
public:
    explicit ReadingAhead(float frameSeconds) : _frameSeconds(frameSeconds) {}

    bool operator()(const PullingFish& pull)
    {
        const float frameX = FrameX(pull);
        const float fishX = FishX(pull);
        const float closing = _seen ? ((fishX - _fishX) - (frameX - _frameX)) / _frameSeconds : 0.0f;
        _seen = true;
        _frameX = frameX;
        _fishX = fishX;
        const float push = pull.acceleration * pull.difficulty;
        return fishX - frameX + closing * std::fabs(closing) / (2.0f * push) > 0.0f;
    }

private:
    float _frameSeconds;
    bool _seen = false;
    float _frameX = 0.0f;
    float _fishX = 0.0f;
};
} // namespace PullPlayers
