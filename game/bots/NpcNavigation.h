#pragma once

#include "engine/core/Ref.h"
#include "game/main/Singleton.h"

#include <vector>

// The points that non-player characters may walk to: free points and usable points, each the
// children of their parent in order.
class NpcNavigation : public Singleton<NpcNavigation>
{
public:
    void Awake() override;

    const std::vector<Ref<Transform>>& FreePoints() const { return _freePoints; }
    const std::vector<Ref<Transform>>& UsablePoints() const { return _usablePoints; }
    // The free points, then the usable points.
    const std::vector<Ref<Transform>>& AllPoints() const { return _allPoints; }

    Ref<Transform> _freePointsParent;
    Ref<Transform> _usablePointsParent;

private:
    static std::vector<Ref<Transform>> ChildrenOf(const Ref<Transform>& parent);

    std::vector<Ref<Transform>> _freePoints;
    std::vector<Ref<Transform>> _usablePoints;
    std::vector<Ref<Transform>> _allPoints;
};
