#pragma once

#include <memory>

struct AnimatorController;

// The player character's animator controller: the base pose on layer 0 (standing, or carrying a fish
// while "IsCarring" is set) and the fishing poses on layer 1, which the fishing controller fades
// between ("New State" is no fishing pose).
class PlayerAnimator
{
public:
    static std::shared_ptr<const AnimatorController> Controller();
};
