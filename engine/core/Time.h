#pragma once

// The engine's clocks. Headless runs advance them by the frame length given to Engine::Step.
struct TimeState
{
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    unsigned long long frameCount = 0;
    unsigned long long fixedStepCount = 0;
    bool inFixedTimeStep = false;
};

class Time
{
public:
    // Scaled; inside a physics step it is the step length.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();

    static const TimeState& state();
};
