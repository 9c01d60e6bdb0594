/*
 * Turns icon names into sprites and keeps them for the rest of the run. Install hands Get to
 * IconSprites as its source; Get looks in its cache, then tries a PNG from the icons folder, then
 * draws a striped tile whose colours and stripe position come from a hash of the name. Get thus
 * returns a sprite for a name with no picture too, and a file added after the first request for a
 * name is not picked up.
 */
#include "content/ui/Icons.h"

#include "content/ContentPath.h"
#include "content/ui/PngTexture.h"
#include "game/configs/ConfigAssets.h"
#include "game/ui/rodpopup/IconSprites.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {
constexpr int kSize = 32;
constexpr int kStripeWidth = 6;
constexpr std::array<Color, 8> kPalette{{
    {0.90f, 0.35f, 0.30f},
    {0.95f, 0.65f, 0.20f},
    {0.85f, 0.80f, 0.25f},
    {0.40f, 0.75f, 0.35f},
    {0.25f, 0.70f, 0.75f},
    {0.30f, 0.45f, 0.85f},
    {0.60f, 0.40f, 0.85f},
    {0.85f, 0.40f, 0.65f},
}};

// FNV-1a: the same name gives the same picture on every run.
std::uint32_t Hash(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// The low part of the hash picks the colour and bits from 8 upwards shift the stripes, so two
// names that share a colour can still differ.
std::shared_ptr<const Sprite> Placeholder(const std::string& name)
{
    const std::uint32_t hash = Hash(name);
    const Color base = kPalette[hash % kPalette.size()];
    const Color stripe = Color::Lerp(base, Color::white(), 0.5f);
    const int offset = static_cast<int>((hash >> 8) % kSize);
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->name = name;
    // Diagonal stripes: x + y is constant along them, and in a row 6 of the 32 pixels are stripe.
    // With offset 30, pixel (0, 0) gives 30 and is base, while (2, 0) wraps to 0 and is stripe.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y, (x + y + offset) % kSize < kStripeWidth ? stripe : base);
    return std::make_shared<const Sprite>(Sprite{name, std::move(texture)});
}

// The file is found by the last part of the name alone, so names that differ before that part
// share one picture file. Null tells Get to draw a tile.
std::shared_ptr<const Sprite> Baked(const std::string& name)
{
    std::shared_ptr<Texture2D> texture =
        PngTexture::Read(Icons::Folder() / (ContentPath::LastSegment(name) + ".png"), name);
    return texture ? std::make_shared<const Sprite>(Sprite{name, std::move(texture)}) : nullptr;
}
} // namespace

void Icons::Install()
{
    IconSprites::SetSource(&Icons::Get);
}

std::shared_ptr<const Sprite> Icons::Get(const std::string& name)
{
    // Keyed by the full name. One try_emplace both looks up and reserves the entry, and the entry
    // is filled before Get returns.
    static std::map<std::string, std::shared_ptr<const Sprite>> made;
    auto [entry, isNew] = made.try_emplace(name);
    if (isNew) {
        entry->second = Baked(name);
        if (!entry->second)
            entry->second = Placeholder(name);
    }
    return entry->second;
}

std::filesystem::path Icons::Folder()
{
    // Beside the data folder, in the content.
    return ConfigAssets::DataDir().parent_path() / "icons";
}
