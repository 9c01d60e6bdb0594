#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

// One rod model on the character's back and the rod id it stands for.
class RodIdData
{
public:
    std::string Id;
    Ref<GameObject> Obj;
};
