#pragma once

// How a transition condition tests its parameter against the threshold. If and IfNot read a bool or
// trigger (a number counts as set when it is not 0); the others compare the parameter's number, a
// bool counting as 0 or 1.
enum class AnimatorConditionMode
{
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};
