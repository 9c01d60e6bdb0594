#pragma once

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

// Textures uploaded to the GPU. A picture's change version and wrap mode are compared once a frame,
// so changes made with SetPixel show in the next frame; textures that no longer exist are freed.
// Use it while its context is current.
class GLTextureCache
{
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    void BeginFrame() { ++_frame; }
    // The texture's GL name; the white texture for none or an empty picture.
    unsigned int Get(const std::shared_ptr<const Texture2D>& texture);
    unsigned int white() const { return _white; }
    // Frees the textures that no longer exist.
    void Sweep();

private:
    struct Entry
    {
        std::weak_ptr<const Texture2D> texture;
        unsigned int name = 0;
        unsigned long long version = 0;
        Texture2D::WrapMode wrapMode = Texture2D::WrapMode::Repeat;
        std::uint64_t checkedFrame = 0;
    };

    static void Upload(Entry& entry, const Texture2D& texture);
    static void Free(Entry& entry);

    unsigned int _white = 0;
    std::uint64_t _frame = 1;
    std::unordered_map<const Texture2D*, Entry> _entries;
};
