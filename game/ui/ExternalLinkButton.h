#pragma once

#include "engine/core/Behaviour.h"

#include <string>

// A button that opens a link in the browser.
class ExternalLinkButton : public Behaviour
{
public:
    void Awake() override;
    void OpenLink();

    std::string _link;
};
