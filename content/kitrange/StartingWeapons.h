#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

// Gives the humanoid on its object the weapons of these templates when the humanoid starts, and
// takes the first into its hands. A template the resources lack is named in an error line and left out.
class StartingWeapons : public Behaviour
{
public:
    void Start() override;

    std::vector<std::string> templates;
};
