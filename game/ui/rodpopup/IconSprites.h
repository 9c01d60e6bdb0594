#pragma once

#include "engine/core/PerRun.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

// The pictures behind the tables' icon names. The content installs the source of the pictures for
// each run; without one, or for a name it does not know, an icon is a sprite of that name with no texture.
class IconSprites
{
public:
    using Source = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

    static void SetSource(Source source);
    static std::shared_ptr<const Sprite> Get(const std::string& name);

private:
    static inline PerRun<Source> _source;
};
