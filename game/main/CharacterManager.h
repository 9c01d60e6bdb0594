#pragma once

#include "engine/core/Ref.h"
#include "game/main/Singleton.h"

#include <memory>
#include <vector>

class Character;
class Texture2D;

// Holds the scene's characters and their main texture; nothing in the game reads them.
class CharacterManager : public Singleton<CharacterManager>
{
public:
    const std::shared_ptr<Texture2D>& MainTexture() const { return _mainTexture; }
    const std::vector<Ref<Character>>& Characters() const { return _characters; }

    std::shared_ptr<Texture2D> _mainTexture;
    std::vector<Ref<Character>> _characters;
};
