/*
 * Collects the children of two parents into lists on waking; children added later are not picked
 * up, and a missing parent gives an empty list.
 */
#include "game/bots/NpcNavigation.h"

#include "engine/core/Transform.h"

void NpcNavigation::Awake()
{
    _freePoints = ChildrenOf(_freePointsParent);
    _usablePoints = ChildrenOf(_usablePointsParent);
    _allPoints = _freePoints;
    _allPoints.insert(_allPoints.end(), _usablePoints.begin(), _usablePoints.end());
}

std::vector<Ref<Transform>> NpcNavigation::ChildrenOf(const Ref<Transform>& parent)
{
    std::vector<Ref<Transform>> points;
    if (parent)
        for (Transform* child : parent->children())
            points.emplace_back(*child);
    return points;
}
