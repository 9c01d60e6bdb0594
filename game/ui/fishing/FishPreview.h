#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Image;
class Text;

// The panel that announces a catch. It never hides itself; the layout decides how it goes away.
class FishPreview : public Behaviour
{
public:
    // `weight` in kilograms, already rounded to a tenth.
    void Show(const std::string& id, float weight);

    Ref<Text> _text;
    Ref<Image> _icon;
};
