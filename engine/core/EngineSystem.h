#pragma once

class GameObject;

// A service that the frame loop calls at its points in the frame order (physics, input, user
// interface, tweens, animation, drawing). Core knows only this interface.
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;

    // Inside one physics step, after FixedUpdate and the routines waiting for it.
    virtual void FixedStep(float) {}
    virtual void SampleInput() {}
    virtual void DispatchPointer() {}
    virtual void AdvanceTweens() {}
    virtual void AdvanceEffects() {}
    virtual void AdvanceAnimators() {}
    virtual void Render() {}
    // Before the objects of the old scene are destroyed.
    virtual void SceneUnloading() {}
};
