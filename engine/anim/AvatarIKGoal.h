#pragma once

// The limb ends that the IK pass can place.
enum class AvatarIKGoal
{
    LeftFoot,
    RightFoot,
    LeftHand,
    RightHand,
};

// The middle joints whose bend a hint position steers, one per goal in the same order.
enum class AvatarIKHint
{
    LeftKnee,
    RightKnee,
    LeftElbow,
    RightElbow,
};
