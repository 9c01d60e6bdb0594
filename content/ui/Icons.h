#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>

// The tables' and the toolbar's icons: the pictures baked from the models (scripts/bake-icons)
// into the content's icons folder, "<last part of the icon name>.png". A name without a picture
// there gets a plain tile in a colour of its own. Each picture is read once and kept.
class Icons
{
public:
    // Makes these the pictures the game shows for icon names.
    static void Install();
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    static std::filesystem::path Folder();
};
