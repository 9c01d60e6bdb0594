/*
 * Declares the toast component, which holds one label and replaces its text.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

// The one toast line.
class WarningText : public Behaviour
{
public:
    void Show(const std::string& message);

    Ref<Text> _text;
};
