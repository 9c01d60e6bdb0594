#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class CanvasGroup;
class Text;

// A full-screen overlay with a text that fades in and out.
class BlackScreen : public Behaviour
{
public:
    void Show(const std::string& text);
    void Hide();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;

private:
    void FadeTo(float alpha, float seconds, bool deactivateAfter);
};
