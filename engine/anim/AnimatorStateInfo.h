#pragma once

#include <string>

// What one layer of an animator plays: its current state, or the state it fades into. All zero
// when there is none.
struct AnimatorStateInfo
{
    int shortNameHash = 0;
    // The hash of "Layer.State".
    int fullPathHash = 0;
    // Passes played so far: 2.25 is a quarter into the third pass. It keeps growing past 1 also
    // in a state that does not loop.
    float normalizedTime = 0.0f;
    // Seconds of one pass.
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

    // The state's own name, or its layer's name and its name joined by a dot.
    bool IsName(const std::string& name) const;
};
