/*
 * Keeps a material's textures in a map by property name, where a missing entry means no texture.
 */
#include "engine/render/Material.h"

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const
{
    const auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture)
{
    if (texture)
        _textures[property] = std::move(texture);
    else
        _textures.erase(property);
}
