#pragma once

#include <memory>

struct AnimationClip;
struct BlendTree;

// What a state plays: one clip, a blend tree, or nothing (a state that holds no pose of its own).
struct Motion
{
    std::shared_ptr<const AnimationClip> clip{};
    std::shared_ptr<const BlendTree> tree{};

    bool empty() const { return !clip && !tree; }
};
