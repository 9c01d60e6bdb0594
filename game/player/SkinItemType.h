#pragma once

// What a clothing or body item is; stored as its number.
enum class SkinItemType
{
    body = 0,
    cloth = 1,
    face = 2,
    hair = 3,
};
