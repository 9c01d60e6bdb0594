#pragma once

#include "engine/core/Behaviour.h"
#include "game/fishing/RodIdData.h"

#include <vector>

// The rod models on the character's back: only the equipped rod's model is shown.
class RodBackPack : public Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    // One entry per rod model.
    std::vector<RodIdData> _data;

private:
    void ShowEquippedRod();
};
