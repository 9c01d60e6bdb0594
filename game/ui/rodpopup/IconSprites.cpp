/*
 * Resolves icon names through the installed source; when that yields null, a named placeholder is
 * made, so Get never returns null.
 */
#include "game/ui/rodpopup/IconSprites.h"

void IconSprites::SetSource(Source source)
{
    _source = std::move(source);
}

std::shared_ptr<const Sprite> IconSprites::Get(const std::string& name)
{
    if (_source)
        if (std::shared_ptr<const Sprite> sprite = _source(name))
            return sprite;
    return std::make_shared<const Sprite>(Sprite{name, nullptr});
}
