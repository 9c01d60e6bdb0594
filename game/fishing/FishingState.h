#pragma once

// Stage of the player's fishing attempt.
enum class FishingState : int
{
    None = 0,
    // The throw-power slider runs.
    Throwing = 1,
    // The float is in the air or on the water, and the bite stage runs.
    Waiting = 2,
    // The pulling minigame runs.
    Pulling = 3,
};
