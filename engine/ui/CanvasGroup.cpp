/*
 * Combines the canvas groups that apply to an object by walking from it up through its parents.
 * Three queries share that walk and fold one setting each, computed afresh on every call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace {
// Visits the enabled groups from the object up to the root, or to a group that ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit)
{
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool last = false;
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            // This tests the component's own switch, not whether its object is active.
            if (!group->enabled())
                continue;
            visit(*group);
            // The flag is acted on only after the inner loop, so sibling groups on the same object
            // still count.
            last = last || group->ignoreParentGroups;
        }
        if (last)
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    // NaN is caught first because clamping by comparison need not remove it.
    _alpha = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaFor(const GameObject& object)
{
    float alpha = 1.0f;
    // Two nested groups of 0.5 give 0.25; with no groups the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object)
{
    bool interactable = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object)
{
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}
