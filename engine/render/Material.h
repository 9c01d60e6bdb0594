#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

// Surface settings a renderer draws with: a colour and named textures ("_MainTex" is the main one).
class Material
{
public:
    std::string name;
    Color color = Color::white();

    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTexture, std::move(texture)); }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    // Setting none removes the texture.
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);

    static constexpr const char* kMainTexture = "_MainTex";

private:
    std::map<std::string, std::shared_ptr<Texture2D>> _textures;
};
