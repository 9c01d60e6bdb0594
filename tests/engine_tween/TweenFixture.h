#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

// Frames of a quarter second (exact in binary) and an object to move.
class TweenFixture : public EngineFixture
{
protected:
    static constexpr float kQuarter = 0.25f;

    void Quarters(int count) { Step(count, kQuarter); }
    float x() const { return mover.position().x; }

    Transform& mover = GameObject::Create("mover").transform();
    std::vector<std::string> marks;
};
