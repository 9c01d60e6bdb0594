#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

// The tutorial's message line: what the current steps ask of the player.
class TutorialMessage : public Behaviour
{
public:
    void Show(const std::string& text);
    void Hide();

    Ref<::Text> _text;
};
