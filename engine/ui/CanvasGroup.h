#pragma once

#include "engine/core/Behaviour.h"

class GameObject;

// Settings for its object and everything below it. The groups on an object and its parents
// combine: alphas multiply, and one group that is not interactable (or does not block raycasts)
// anywhere up the chain switches that off for the whole subtree. A group with `ignoreParentGroups`
// ends the chain. Disabled groups have no effect.
class CanvasGroup : public Behaviour
{
public:
    // Selectables below are interactable only while every group above them is.
    bool interactable = true;
    // Off: the subtree is transparent to pointer hits, which reach what lies below it.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return _alpha; }
    // Clamped to 0..1; not-a-number gives 0.
    void SetAlpha(float alpha);

    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float _alpha = 1.0f;
};
